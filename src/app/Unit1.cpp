#include "app/Unit1.h"
#include "app/HelpFile.h"
#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/Unit4.h"
#include "app/Unit5.h"
#include "platform/os/shell.h"
#include "platform/window/clipboard.h"
#include "runtime/ClassRegistry.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner) { InitializeForm("Unit1"); }

// The meaning list starts with the memo's text: "choose a name first".
void TForm1::FormCreate(TObject*) {
    ZelListBox2->Items().SetText(ZelMemo1->Lines().Text());
    AddShortCutHandler([this](const TWMKey& key) { return CopyShortCut(key); });
}

// A lookup that failed once the archiver ran left the meaning list empty: then there is nothing
// to copy.
bool TForm1::CopyShortCut(const TWMKey& key) {
    const TShortCut shortCut = ShortCutOfKey(key);
    if (shortCut != (zelshortcut::Ctrl | 'C') && shortCut != (zelshortcut::Ctrl | plat::vk::Insert)) return false;
    if (found_ && ZelListBox2->Items().Count() > 0) plat::setClipboardText(found_->CopyText());
    return true;
}

// The main window is not the application's main form; closing the progress window ends the program.
// While a lookup waits for the archiver only painting goes on; a close that gets in all the same
// waits for the next one.
void TForm1::FormClose(TObject*, TCloseAction& Action) {
    if (lookingUp_) {
        Action = TCloseAction::caNone;
        return;
    }
    Form2->Close();
}

EntryLookupParts ProgramLookupParts() {
    return {*Form1->ZelListBox1, *Form1->OrvListBox1, *Form1->OrvListBox2, *Form1->ZelLabel6,
            *Form1->ZelLabel7,   *Form1->ZelMemo1,    *Form1->ZelListBox2, *Form3};
}

void TForm1::ZelListBox1Click(TObject*) {
    if (lookingUp_) return;
    const struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(lookingUp_);
    ArchiveMemberReader reader = ProgramArchiveReader();
    found_ = LookUpEntry(ProgramLookupParts(), reader);
}

void TForm1::CustomItem3Click(TObject*) {
    if (!lookingUp_) Form2->Close();
}

void TForm1::CustomItem4Click(TObject*) { narvil::OpenHelpFile(*OrvStarter1); }

void TForm1::CustomItem5Click(TObject*) { Form4->ShowModal(); }

void TForm1::zelfxButton2Click(TObject*) { Form5->ShowModal(); }

static const bool registered = RegisterClass<TForm1>("TForm1", "TForm")
    .Field("ZelMenuBar1", &TForm1::ZelMenuBar1)
    .Field("CustomItem1", &TForm1::CustomItem1)
    .Field("CustomItem2", &TForm1::CustomItem2)
    .Field("CustomItem3", &TForm1::CustomItem3)
    .Field("CustomItem4", &TForm1::CustomItem4)
    .Field("CustomItem5", &TForm1::CustomItem5)
    .Field("ZelLabel1", &TForm1::ZelLabel1)
    .Field("ZelGroupBox1", &TForm1::ZelGroupBox1)
    .Field("ZelListBox1", &TForm1::ZelListBox1)
    .Field("ZelLabel8", &TForm1::ZelLabel8)
    .Field("ZelGroupBox2", &TForm1::ZelGroupBox2)
    .Field("ZelListBox2", &TForm1::ZelListBox2)
    .Field("ZelLabel4", &TForm1::ZelLabel4)
    .Field("ZelLabel6", &TForm1::ZelLabel6)
    .Field("ZelLabel5", &TForm1::ZelLabel5)
    .Field("ZelLabel7", &TForm1::ZelLabel7)
    .Field("ZelLabel2", &TForm1::ZelLabel2)
    .Field("ZelLabel3", &TForm1::ZelLabel3)
    .Field("zelfxButton2", &TForm1::zelfxButton2)
    .Field("ZelMemo1", &TForm1::ZelMemo1)
    .Field("OrvListBox1", &TForm1::OrvListBox1)
    .Field("OrvListBox2", &TForm1::OrvListBox2)
    .Field("ZelThemeList1", &TForm1::ZelThemeList1)
    .Field("OrvStarter1", &TForm1::OrvStarter1)
    .Field("ZelZelmora1", &TForm1::ZelZelmora1)
    .Field("ZelForm1", &TForm1::ZelForm1)
    .Handler("FormCreate", &TForm1::FormCreate)
    .Handler("FormClose", &TForm1::FormClose)
    .Handler("ZelListBox1Click", &TForm1::ZelListBox1Click)
    .Handler("CustomItem3Click", &TForm1::CustomItem3Click)
    .Handler("CustomItem4Click", &TForm1::CustomItem4Click)
    .Handler("CustomItem5Click", &TForm1::CustomItem5Click)
    .Handler("zelfxButton2Click", &TForm1::zelfxButton2Click)
    .Done();
