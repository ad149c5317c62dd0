// The window that explains how to support the author, shown modally.
#pragma once
#include "runtime/Forms.h"
#include "skin/themes/zel_engine.h"

class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* owner);

    TZelZelmora* ZelZelmora1 = nullptr;
};

extern TForm5* Form5;
