#include "app/Unit1.h"
#include "app/Unit2.h"
#include "runtime/ClassRegistry.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner) { InitializeForm("Unit1"); }

// The main window is not the application's main form; closing the progress window ends the program.
void TForm1::FormClose(TObject*, TCloseAction&) { Form2->Close(); }

static const bool registered = RegisterClass<TForm1>("TForm1", "TForm")
    .Field("OrvListBox1", &TForm1::OrvListBox1)
    .Field("OrvListBox2", &TForm1::OrvListBox2)
    .Field("ZelThemeList1", &TForm1::ZelThemeList1)
    .Field("OrvStarter1", &TForm1::OrvStarter1)
    .Field("ZelZelmora1", &TForm1::ZelZelmora1)
    .Handler("FormClose", &TForm1::FormClose)
    .Done();
