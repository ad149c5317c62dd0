// The About window, shown modally.
#pragma once
#include "runtime/Forms.h"
#include "skin/controls/zel_form.h"
#include "skin/controls/zel_fx_button.h"
#include "skin/controls/zel_label.h"
#include "skin/themes/zel_engine.h"

class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* owner);

    void zelfxButton1Click(TObject* Sender);
    void zelfxButton2Click(TObject* Sender);

    TZelLabel* ZelLabel1 = nullptr;
    TZelfxButton* zelfxButton1 = nullptr;  // OK
    TZelfxButton* zelfxButton2 = nullptr;  // how to support the author
    TZelZelmora* ZelZelmora1 = nullptr;
    TZelForm* ZelForm1 = nullptr;      // the skinned frame
};

extern TForm4* Form4;
