#include "app/Unit1.h"
#include "app/Unit2.h"
#include "runtime/ClassRegistry.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner) { InitializeForm("Unit1"); }

const char* TForm1::ClassName() const { return "TForm1"; }

// The main window is not the application's main form; closing the progress window ends the program.
void TForm1::FormClose(TObject*, TCloseAction&) { Form2->Close(); }

static const bool registered = RegisterClass<TForm1>("TForm1", "TForm")
    .Handler("FormClose", &TForm1::FormClose)
    .Done();
