// The About window, shown modally.
#pragma once
#include "runtime/Forms.h"
#include "skin/themes/zel_engine.h"

class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* owner);

    TZelZelmora* ZelZelmora1 = nullptr;
};

extern TForm4* Form4;
