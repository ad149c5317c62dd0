// The main window: the name list, the meaning of the picked name, its provider and description.
#pragma once
#include <optional>
#include "app/catalogue/EntryLookup.h"
#include "components/OrvListBox.h"
#include "components/OrvStarter.h"
#include "runtime/Forms.h"
#include "skin/form/zel_form.h"
#include "skin/controls/zel_fx_button.h"
#include "skin/controls/zel_group_box.h"
#include "skin/controls/zel_label.h"
#include "skin/controls/zel_list_box.h"
#include "skin/controls/zel_memo.h"
#include "skin/menus/zel_menu_bar.h"
#include "skin/themes/zel_engine.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void ZelListBox1Click(TObject* Sender);
    void CustomItem3Click(TObject* Sender);
    void CustomItem4Click(TObject* Sender);
    void CustomItem5Click(TObject* Sender);
    void zelfxButton2Click(TObject* Sender);

    TZelMenuBar* ZelMenuBar1 = nullptr;
    TZelItem* CustomItem1 = nullptr;     // File
    TZelItem* CustomItem2 = nullptr;     // Help
    TZelItem* CustomItem3 = nullptr;     // File, Exit
    TZelItem* CustomItem4 = nullptr;     // Help, Help system
    TZelItem* CustomItem5 = nullptr;     // Help, About
    TZelLabel* ZelLabel1 = nullptr;      // introduction
    TZelGroupBox* ZelGroupBox1 = nullptr;
    TZelListBox* ZelListBox1 = nullptr;  // the names
    TZelLabel* ZelLabel8 = nullptr;      // the count line
    TZelGroupBox* ZelGroupBox2 = nullptr;
    TZelListBox* ZelListBox2 = nullptr;  // the meaning, one row per wrapped line
    TZelLabel* ZelLabel4 = nullptr;
    TZelLabel* ZelLabel6 = nullptr;      // the provider
    TZelLabel* ZelLabel5 = nullptr;
    TZelLabel* ZelLabel7 = nullptr;      // the description
    TZelLabel* ZelLabel2 = nullptr;      // notice to contributors
    TZelLabel* ZelLabel3 = nullptr;      // the author's notice
    TZelfxButton* zelfxButton2 = nullptr;
    TZelMemo* ZelMemo1 = nullptr;        // wraps entry texts
    TOrvListBox* OrvListBox1 = nullptr;  // name records
    TOrvListBox* OrvListBox2 = nullptr;  // archive records
    TZelThemeList* ZelThemeList1 = nullptr;
    TOrvStarter* OrvStarter1 = nullptr;
    TZelZelmora* ZelZelmora1 = nullptr;
    TZelForm* ZelForm1 = nullptr;      // the skinned frame

private:
    // Ctrl+C and Ctrl+Insert put the shown entry on the clipboard.
    bool CopyShortCut(const TWMKey& key);

    bool lookingUp_ = false;  // a lookup is running; nested clicks, Exit and Close are ignored
    std::optional<FoundEntry> found_;  // the last entry a lookup showed
};

extern TForm1* Form1;

// The controls of the main window and the reading notice that a lookup uses.
EntryLookupParts ProgramLookupParts();
