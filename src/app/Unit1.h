// The main window: the name list, the meaning of the picked name, its provider and description.
#pragma once
#include "runtime/Forms.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);
    const char* ClassName() const override;

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TForm1* Form1;
