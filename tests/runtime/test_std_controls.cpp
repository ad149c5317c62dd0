/*
 * Exercises the standard controls through the runtime fixture. It covers list boxes (sorting,
 * selection tracking, mouse clicks and arrow keys), memo word wrapping, file list boxes that read
 * a folder, and the text dump of windows. Tests that need real input create a form with
 * Application->CreateForm, parent the controls to it and show it. They then pump messages with
 * ProcessMessages so that synthetic mouse and key events reach the control before results are
 * checked. The file list box tests build a folder under the test temp directory and restore the
 * current directory afterwards, because listing a folder changes it.
 */
#include <filesystem>
#include <fstream>
#include "runtime_fixture.h"
#include "platform/os/shell.h"
#include "platform/os/codepage.h"
#include "runtime/Dump.h"
#include "runtime/FileCtrl.h"
#include "runtime/StdCtrls.h"

namespace {

using Lines = std::vector<AnsiString>;
using StdControls = RuntimeTest;

TEST_F(StdControls, SortedListBoxInsertsAfterEqualRows) {
    TListBox list(nullptr);
    list.SetSorted(true);
    // Rows are added out of order and a sorted list places each one as it arrives. In the expected
    // result the two rows that differ only in letter case keep the order they were added, so a new
    // row goes after existing equal rows, not before them.
    for (const char* name : {"борис", "Анна", "Вера", "анна"}) list.Items().Add(plat::cp1251(name));
    EXPECT_EQ(list.Items().ToVector(),
              (Lines{plat::cp1251("Анна"), plat::cp1251("анна"), plat::cp1251("борис"), plat::cp1251("Вера")}));
    // A negative index is out of range and the message carries the index itself; FAIL() marks the
    // test failed if Get returns instead of throwing.
    try {
        list.Items().Get(-1);
        FAIL();
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message, "List index out of bounds (-1)");
    }
}

TEST_F(StdControls, ListBoxSelectionFollowsRowChanges) {
    TListBox list(nullptr);
    list.Items().SetText("a\r\nb\r\nc");
    list.SetItemIndex(1);
    // Inserting at row 0 shifts the selected row down: 'b' was at 1 and is now at 2, and ItemIndex
    // follows it.
    list.Items().Insert(0, "z");
    EXPECT_EQ(list.ItemIndex(), 2);
    // Deleting the selected row (index 2, which is 'b') clears the selection to -1.
    list.Items().Delete(2);
    EXPECT_EQ(list.ItemIndex(), -1);
    // An index past the three rows is not taken; the selection stays at -1.
    list.SetItemIndex(7);
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST_F(StdControls, ListBoxClicksAndKeys) {
    TForm* form = nullptr;
    // CreateForm sets the form pointer to the new form.
    Application->CreateForm(form);
    form->SetClientWidth(200);
    form->SetClientHeight(200);
    auto* list = new TListBox(form);
    list->SetParent(form);
    list->SetBounds(10, 10, 100, 100);
    list->Items().SetText("a\r\nb");
    std::vector<int> clicks;
    // Each OnClick records the selection at the moment it fires, so the vector shows both how many
    // clicks reached the handler and which row was current.
    list->OnClick = [&](TObject*) { clicks.push_back(list->ItemIndex()); };
    form->Show();
    // Pumping after Show lets the window appear before any input is sent to it.
    Application->ProcessMessages();
    auto click = [&](int x, int y) {
        // Coordinates are relative to the list's client area; ClientToScreen turns them into the
        // screen point the input functions take. A press and release at one point, then a pump,
        // make one click.
        plat::Point p = list->ClientToScreen({x, y});
        plat::input::mouseMove(p);
        plat::input::mouseButton(plat::input::Button::Left, true, p);
        plat::input::mouseButton(plat::input::Button::Left, false, p);
        Application->ProcessMessages();
    };
    click(5, 60);  // below the last row, nothing selected yet
    click(5, 20);  // the second row
    // Up from row 1 moves to row 0 and fires OnClick with 0.
    PressKey(plat::vk::Up);
    Application->ProcessMessages();
    PressKey(plat::vk::Up);  // cannot move further: no click
    Application->ProcessMessages();
    // The click below the rows reports -1, the click on the second row reports 1, and the first Up
    // reports 0; the second Up adds nothing.
    EXPECT_EQ(clicks, (std::vector<int>{-1, 1, 0}));
}

TEST_F(StdControls, MemoDisplayLinesBreakAtTheInnerWidth) {
    TMemo memo(nullptr);
    memo.SetBounds(0, 0, 259, 89);
    // The wrap width is the memo width less 4 and 2 pixels: 259 - 6 = 253.
    EXPECT_EQ(memo.WrapWidth(), 259 - 4 - 2);
    const AnsiString longLine = plat::cp1251(
        "Имя древнее и красивое, его носили многие правители и поэты, а значение его толкуют по-разному в разных краях");
    // A short line, an empty line and one long line; the trailing line break adds no row.
    memo.Lines().SetText(plat::cp1251("Первая\r\n\r\n") + longLine + "\r\n");
    Lines shown = memo.DisplayLines();
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0], plat::cp1251("Первая"));
    EXPECT_EQ(shown[1], "");
    AnsiString rejoined;
    TCanvas measure;
    measure.Font().Assign(memo.Font());
    // Rows from index 2 on are the wrapped pieces of the long line. Each must fit the wrap width
    // in the memo's font and none may be empty. Joined with single spaces they must give the long
    // line back, so breaks fall only at spaces and each break takes exactly one space.
    for (std::size_t i = 2; i < shown.size(); ++i) {
        EXPECT_LE(measure.TextWidth(shown[i]), memo.WrapWidth()) << i;
        ASSERT_FALSE(shown[i].empty());
        rejoined += (i > 2 ? " " : "") + shown[i];
    }
    EXPECT_EQ(rejoined, longLine);
    // Without word wrap each of the three text lines is one display line.
    memo.SetWordWrap(false);
    EXPECT_EQ(memo.DisplayLines().size(), 3u);
}

TEST_F(StdControls, FileListBoxListsMatchingFilesSorted) {
    namespace fs = std::filesystem;
    const fs::path saved = fs::current_path();
    const fs::path dir = fs::path(testing::TempDir()) / "filelist";
    fs::remove_all(dir);
    fs::create_directories(dir / "d.oop");
    // The folder holds a subfolder whose name matches the mask, a hidden file that matches, a file
    // that does not match, and files whose letter case differs from the mask.
    for (const char* name : {"b.oop", "A.oop", "c.txt", ".hidden.oop", "C.OOP"}) std::ofstream(dir / name) << "x";

    TFileListBox files(nullptr);
    files.SetDirectory(plat::fromNativePath(dir.string()));
    files.SetMask("*.oop");
    // Only files, not folders, and not the dot-prefixed one are listed. The mask matches
    // regardless of case and the order also ignores case: A, b, C.
    EXPECT_EQ(files.Items().ToVector(), (Lines{"A.oop", "b.oop", "C.OOP"}));
    // Listing leaves the process current directory at the listed folder, so the test restores it
    // before removing the folder.
    EXPECT_EQ(fs::current_path(), dir);
    fs::current_path(saved);
    fs::remove_all(dir);
}

TEST_F(StdControls, FileListBoxReadsAFolderOfAnyNameOnceAndADumpNeverReadsIt) {
    namespace fs = std::filesystem;
    const fs::path saved = fs::current_path();
    // The folder name mixes scripts so that a native path with non-ASCII characters is read.
    const fs::path dir = fs::path(testing::TempDir()) / "filelist_名前_café";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "a.oop") << "x";

    TForm* form = nullptr;
    Application->CreateForm(form);
    form->SetName("Form1");
    auto* files = new TFileListBox(form);
    files->SetName("Files");
    files->SetParent(form);
    files->SetMask("*.oop");
    // SetDirectoryPath takes the native path string directly, unlike SetDirectory above, which is
    // given a converted one.
    files->SetDirectoryPath(dir.string());
    // The dump reports count=0 with no items, and the current directory is unchanged afterwards,
    // so dumping does not trigger the folder read.
    EXPECT_NE(DumpWindows().find("Form1.Files TFileListBox visible=1 bounds=0,0,121,97 text=\"\" count=0 index=-1 items=[]"),
              std::string::npos);
    EXPECT_EQ(fs::current_path(), saved);  // the dump did not read the folder
    // Asking for the items is what reads the folder.
    EXPECT_EQ(files->Items().ToVector(), Lines{"a.oop"});

    // For a folder that does not exist, the first access to the items raises EInOutError and a
    // later access gives an empty list without raising again.
    files->SetDirectoryPath((dir / "missing").string());
    EXPECT_THROW(files->Items().Count(), EInOutError);
    EXPECT_EQ(files->Items().Count(), 0);  // reported once, then no rows
    fs::current_path(saved);
    fs::remove_all(dir);
}

TEST_F(StdControls, DumpDescribesWindowsControlsAndBoxes) {
    TForm* form = nullptr;
    Application->CreateForm(form);
    form->SetName("Form1");
    form->SetCaption(plat::cp1251("Окно \"1\""));
    form->SetClientWidth(100);
    form->SetClientHeight(50);
    auto* list = new TListBox(form);
    list->SetName("List1");
    list->SetParent(form);
    list->SetBounds(1, 2, 30, 40);
    list->Items().SetText("x\r\ny");
    list->SetItemIndex(1);
    // The dump has one line per window: the form, then each child named by its owner path.
    std::string dump = DumpWindows();
    // The form's outer bounds include its frame, so they are read back from the platform rather
    // than fixed in the expected text.
    plat::Rect r = plat::windowRect(form->Handle());
    // The caption was set in cp1251 but appears in the dump as the literal source text, with its
    // quotes escaped by backslashes. The unshown form reports visible=0, while the list reports
    // visible=1, its own bounds, and its rows in quotes.
    std::string expected = "Form1 TForm visible=0 bounds=" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                           std::to_string(r.width()) + "," + std::to_string(r.height()) +
                           " client=100,50 text=\"Окно \\\"1\\\"\"\n"
                           "Form1.List1 TListBox visible=1 bounds=1,2,30,40 text=\"\" count=2 index=1 items=[\"x\",\"y\"]\n";
    EXPECT_EQ(dump, expected);
}

}  // namespace
