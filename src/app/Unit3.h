// The notice shown while one entry is read from its archive.
#pragma once
#include "runtime/Forms.h"
#include "skin/controls/zel_form.h"
#include "skin/controls/zel_label.h"
#include "skin/themes/zel_engine.h"

class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* owner);

    TZelLabel* ZelLabel1 = nullptr;
    TZelZelmora* ZelZelmora1 = nullptr;
    TZelForm* ZelForm1 = nullptr;      // the skinned frame
};

extern TForm3* Form3;
