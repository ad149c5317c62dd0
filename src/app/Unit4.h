// The About window, shown modally.
#pragma once
#include "components/OrvLabelFill.h"
#include "runtime/Forms.h"
#include "skin/form/zel_form.h"
#include "skin/controls/zel_fx_button.h"
#include "skin/controls/zel_label.h"
#include "skin/themes/zel_engine.h"

class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* owner);

    void zelfxButton1Click(TObject* Sender);
    void zelfxButton2Click(TObject* Sender);

    TOrvLabelFill* OrvLabelFill1 = nullptr;  // the program's name
    TOrvLabelFill* OrvLabelFill2 = nullptr;  // version
    TOrvLabelFill* OrvLabelFill3 = nullptr;  // author
    TOrvLabelFill* OrvLabelFill4 = nullptr;  // date
    TOrvLabelFill* OrvLabelFill5 = nullptr;  // web site
    TOrvLabelFill* OrvLabelFill6 = nullptr;  // e-mail
    TZelLabel* ZelLabel1 = nullptr;
    TZelfxButton* zelfxButton1 = nullptr;  // OK
    TZelfxButton* zelfxButton2 = nullptr;  // how to support the author
    TZelZelmora* ZelZelmora1 = nullptr;
    TZelForm* ZelForm1 = nullptr;      // the skinned frame
};

extern TForm4* Form4;
