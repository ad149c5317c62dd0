// The progress window shown while the catalogue is built; the application's main window.
#pragma once
#include "runtime/ExtCtrls.h"
#include "runtime/Forms.h"

class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);
    const char* ClassName() const override;

    void Timer1Timer(TObject* Sender);

    TTimer* Timer1 = nullptr;
};

extern TForm2* Form2;
