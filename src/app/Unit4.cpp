#include "app/Unit4.h"
#include "runtime/ClassRegistry.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* owner) : TForm(owner) { InitializeForm("Unit4"); }

static const bool registered = RegisterClass<TForm4>("TForm4", "TForm")
    .Field("ZelZelmora1", &TForm4::ZelZelmora1)
    .Done();
