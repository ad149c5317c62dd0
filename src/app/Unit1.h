// The main window: the name list, the meaning of the picked name, its provider and description.
#pragma once
#include "components/OrvListBox.h"
#include "components/OrvStarter.h"
#include "runtime/Forms.h"
#include "skin/themes/zel_engine.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    void FormClose(TObject* Sender, TCloseAction& Action);

    TOrvListBox* OrvListBox1 = nullptr;  // name records
    TOrvListBox* OrvListBox2 = nullptr;  // archive records
    TZelThemeList* ZelThemeList1 = nullptr;
    TOrvStarter* OrvStarter1 = nullptr;
    TZelZelmora* ZelZelmora1 = nullptr;
};

extern TForm1* Form1;
