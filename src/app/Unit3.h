// The notice shown while one entry is read from its archive.
#pragma once
#include "runtime/Forms.h"

class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* owner);
    const char* ClassName() const override;
};

extern TForm3* Form3;
