/*
 * TForm3 is the notice window. It is registered with its three fields, and it adds the no-activate
 * extended style on top of the inherited creation parameters.
 */
#include "app/Unit3.h"
#include "runtime/ClassRegistry.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* owner) : TForm(owner) { InitializeForm("Unit3"); }

void TForm3::CreateParams(plat::CreateParams& params) {
    TForm::CreateParams(params);
    params.exStyle |= plat::wsx::NoActivate;
}

static const bool registered = RegisterClass<TForm3>("TForm3", "TForm")
    .Field("ZelLabel1", &TForm3::ZelLabel1)
    .Field("ZelZelmora1", &TForm3::ZelZelmora1)
    .Field("ZelForm1", &TForm3::ZelForm1)
    .Done();
