// The window that explains how to support the author, shown modally.
#pragma once
#include "runtime/Forms.h"
#include "skin/form/zel_form.h"
#include "skin/controls/zel_fx_button.h"
#include "skin/controls/zel_label.h"
#include "skin/themes/zel_engine.h"

class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* owner);

    void zelfxButton1Click(TObject* Sender);

    TZelLabel* ZelLabel1 = nullptr;
    TZelfxButton* zelfxButton1 = nullptr;  // OK
    TZelZelmora* ZelZelmora1 = nullptr;
    TZelForm* ZelForm1 = nullptr;      // the skinned frame
};

extern TForm5* Form5;
