// The notice shown while one entry is read from its archive.
#pragma once
#include "runtime/Forms.h"
#include "skin/form/zel_form.h"
#include "skin/controls/zel_label.h"
#include "skin/themes/zel_engine.h"

class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* owner);

    TZelLabel* ZelLabel1 = nullptr;
    TZelZelmora* ZelZelmora1 = nullptr;
    TZelForm* ZelForm1 = nullptr;      // the skinned frame

protected:
    // Never takes the activation: the name list keeps the focus while the notice is up.
    void CreateParams(plat::CreateParams& params) override;
};

extern TForm3* Form3;
