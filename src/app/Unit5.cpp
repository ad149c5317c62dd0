#include "app/Unit5.h"
#include "runtime/ClassRegistry.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* owner) : TForm(owner) { InitializeForm("Unit5"); }

static const bool registered = RegisterClass<TForm5>("TForm5", "TForm")
    .Field("ZelZelmora1", &TForm5::ZelZelmora1)
    .Done();
