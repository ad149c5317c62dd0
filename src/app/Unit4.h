// The About window, shown modally.
#pragma once
#include "runtime/Forms.h"

class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* owner);
    const char* ClassName() const override;
};

extern TForm4* Form4;
