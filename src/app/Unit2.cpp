#include "app/Unit2.h"
#include "app/Unit1.h"
#include "platform/os/clock.h"
#include "runtime/ClassRegistry.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner) { InitializeForm("Unit2"); }

// Runs once: the timer is switched off first, so however long the work takes it never fires again.
void TForm2::Timer1Timer(TObject*) {
    Timer1->SetEnabled(false);
    Hide();
    plat::sleepMs(100);
    Form1->Show();
}

static const bool registered = RegisterClass<TForm2>("TForm2", "TForm")
    .Field("ZelLabel1", &TForm2::ZelLabel1)
    .Field("ZelProgressBar2", &TForm2::ZelProgressBar2)
    .Field("ZelProgressBar1", &TForm2::ZelProgressBar1)
    .Field("ZelMessage1", &TForm2::ZelMessage1)
    .Field("FileListBox1", &TForm2::FileListBox1)
    .Field("OrvListBox1", &TForm2::OrvListBox1)
    .Field("OrvStarter1", &TForm2::OrvStarter1)
    .Field("OrvFileCtrl1", &TForm2::OrvFileCtrl1)
    .Field("Timer1", &TForm2::Timer1)
    .Field("ZelZelmora1", &TForm2::ZelZelmora1)
    .Field("ZelForm1", &TForm2::ZelForm1)
    .Handler("Timer1Timer", &TForm2::Timer1Timer)
    .Done();
