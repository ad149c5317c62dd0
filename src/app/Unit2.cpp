/*
 * TForm2 is the progress window. Its one-shot timer builds the catalogue, then hides the window
 * and shows Form1. ProgramCatalogueParts and ProgramArchiveReader collect controls from both Form1
 * and Form2, so both forms must exist before either is called. Failures to start the archiver, and
 * errors during the build, go to Application->HandleException and are not propagated.
 */
#include "app/Unit2.h"
#include <iostream>
#include "app/Unit1.h"
#include "platform/os/clock.h"
#include "runtime/Application.h"
#include "runtime/ClassRegistry.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner) { InitializeForm("Unit2"); }

CatalogueParts ProgramCatalogueParts() {
    return {*Form2->FileListBox1, *Form2->OrvListBox1, *Form2->ZelProgressBar1, *Form2->ZelProgressBar2,
            *Form1->OrvListBox2,  *Form1->OrvListBox1, *Form1->ZelListBox1,     *Form1->ZelLabel8};
}

ArchiveMemberReader ProgramArchiveReader() {
    // Lookups started from Form1 use this too, so they run the archiver through Form2's starter
    // and file control.
    ArchiveMemberReader reader(*Form2->OrvStarter1, *Form2->OrvFileCtrl1, narvil::TheProgramFolders());
    reader.OnStartFailure = [](const Exception& e) { Application->HandleException(e); };
    return reader;
}

// Runs once: the timer is switched off first, so however long the work takes it never fires again.
void TForm2::Timer1Timer(TObject*) {
    Timer1->SetEnabled(false);
    ArchiveMemberReader reader = ProgramArchiveReader();
    CatalogueBuilder(ProgramCatalogueParts(), reader, [](const Exception& e) { Application->HandleException(e); }, std::cerr)
        .Build();
    // The progress window is hidden, there is a 100 ms pause, and only then is the main window
    // shown.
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
