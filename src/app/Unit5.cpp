/*
 * The support window: built from the "Unit5" layout and closed by its one button; the registration
 * binds the layout's names to its members and handler.
 */
#include "app/Unit5.h"
#include "runtime/ClassRegistry.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* owner) : TForm(owner) { InitializeForm("Unit5"); }

void TForm5::zelfxButton1Click(TObject*) { Close(); }

static const bool registered = RegisterClass<TForm5>("TForm5", "TForm")
    .Field("ZelLabel1", &TForm5::ZelLabel1)
    .Field("zelfxButton1", &TForm5::zelfxButton1)
    .Field("ZelZelmora1", &TForm5::ZelZelmora1)
    .Field("ZelForm1", &TForm5::ZelForm1)
    .Handler("zelfxButton1Click", &TForm5::zelfxButton1Click)
    .Done();
