// The progress window shown while the catalogue is built; the application's main window.
#pragma once
#include "components/OrvFileCtrl.h"
#include "components/OrvListBox.h"
#include "components/OrvStarter.h"
#include "runtime/ExtCtrls.h"
#include "runtime/FileCtrl.h"
#include "skin/themes/zel_engine.h"
#include "runtime/Forms.h"

class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);

    void Timer1Timer(TObject* Sender);

    TFileListBox* FileListBox1 = nullptr;
    TOrvListBox* OrvListBox1 = nullptr;
    TOrvStarter* OrvStarter1 = nullptr;
    TOrvFileCtrl* OrvFileCtrl1 = nullptr;
    TTimer* Timer1 = nullptr;
    TZelZelmora* ZelZelmora1 = nullptr;
};

extern TForm2* Form2;
