/*
 * Tests TOrvFileCtrl's file operations and file information on scratch folders. The deletion
 * fixture sets the options the program uses and points XDG_DATA_HOME into the scratch folder, so
 * any move to the desktop trash lands where the test can see it. Other tests cover copying, moving
 * and renaming, and reading a file's size, type, stamp and attributes.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include "components/OrvFileCtrl.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using enum TOrvFileOpFlag;

namespace {

// Deletion as the program configures it: silent, no confirmation, no recycle bin. The trash is
// redirected into the scratch folder so that a stray move to it would show.
class DeleteFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final argument of 1 overwrites any existing value; TearDown removes the variable
        // again so later tests see no redirection.
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        ctrl.SetOptions({ffFilesOnly, ffNoActionConfirm, ffShowNoErrors, ffShowNoProgress, ffSimpleProgress});
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }
    // A trash folder that was never created also counts as empty.
    bool trashEmpty() const { return !fs::exists(folder / "data/Trash/files") || fs::is_empty(folder / "data/Trash/files"); }

    TempFolder folder;
    TOrvFileCtrl ctrl{nullptr};
};

}  // namespace

TEST_F(DeleteFilesTest, ProgramOptionsGiveTheSilentFlagSet) {
    EXPECT_EQ(ctrl.ShellFlags(), 0x594u);
    // A fresh control defaults to using the recycle bin, which is why SetUp must replace the
    // options before deleting.
    EXPECT_EQ(TOrvFileCtrl(nullptr).Options(), TOrvFileOpFlags({ffFilesOnly, ffUseRecycleBin}));
}

TEST_F(DeleteFilesTest, ExistingFileIsGoneForGood) {
    folder.write("0.txt", "x");
    EXPECT_TRUE(ctrl.DeleteFiles((folder / "0.txt").string()));
    EXPECT_FALSE(fs::exists(folder / "0.txt"));
    EXPECT_TRUE(trashEmpty());
}

TEST_F(DeleteFilesTest, MissingFileFailsQuietly) {
    EXPECT_FALSE(ctrl.DeleteFiles((folder / "absent.txt").string()));
    // Both a missing file and an empty path just return false, with no error raised.
    EXPECT_FALSE(ctrl.DeleteFiles(""));
}

TEST_F(DeleteFilesTest, RelativePathIsTakenFromTheCurrentFolder) {
    folder.write("12.txt", "x");
    fs::create_directory(folder / "sub");
    folder.write("sub/12.txt", "y");
    // After entering the folder, the relative name resolves there, and the file of the same name
    // in sub is left alone.
    folder.enter();
    EXPECT_TRUE(ctrl.DeleteFiles("12.txt"));
    EXPECT_FALSE(fs::exists(folder / "12.txt"));
    EXPECT_TRUE(fs::exists(folder / "sub/12.txt"));
}

TEST_F(DeleteFilesTest, RecycleBinOptionMovesToTheTrash) {
    ctrl.SetOptions({ffNoActionConfirm, ffShowNoErrors, ffUseRecycleBin});
    folder.write("kept.txt", "x");
    EXPECT_TRUE(ctrl.DeleteFiles((folder / "kept.txt").string()));
    EXPECT_FALSE(fs::exists(folder / "kept.txt"));
    // A trashed file leaves two traces: the file under Trash/files and a .trashinfo record under
    // Trash/info.
    EXPECT_TRUE(fs::exists(folder / "data/Trash/files/kept.txt"));
    EXPECT_TRUE(fs::exists(folder / "data/Trash/info/kept.txt.trashinfo"));
}

TEST(OrvFileCtrl, CopyMoveAndRenameTakeTheirKinds) {
    TempFolder folder;
    folder.write("a.txt", "abc");
    TOrvFileCtrl ctrl(nullptr);
    ctrl.SetOptions({ffNoActionConfirm, ffShowNoErrors});
    const auto at = [&](const char* name) { return (folder / name).string(); };
    // The calls chain a to d: the copy keeps a.txt, and the rename and the move each remove their
    // source, so only a.txt and the three-byte d.txt remain.
    EXPECT_TRUE(ctrl.FileOperation(at("a.txt"), at("b.txt"), TOrvFileOperation::foCopy));
    EXPECT_TRUE(ctrl.FileOperation(at("b.txt"), at("c.txt"), TOrvFileOperation::foRename));
    EXPECT_TRUE(ctrl.FileOperation(at("c.txt"), at("d.txt"), TOrvFileOperation::foMove));
    EXPECT_TRUE(fs::exists(folder / "a.txt"));
    EXPECT_FALSE(fs::exists(folder / "b.txt") || fs::exists(folder / "c.txt"));
    EXPECT_EQ(fs::file_size(folder / "d.txt"), 3u);
}

TEST(OrvFileCtrl, InformationFollowsTheFile) {
    TempFolder folder;
    folder.write("note.txt", "12345");
    TOrvFileCtrl ctrl(nullptr);
    // Naming a missing file leaves FileName empty and FileSize at 0.
    ctrl.SetFileName((folder / "missing.txt").string());
    EXPECT_EQ(ctrl.FileName(), "");
    EXPECT_EQ(ctrl.FileSize(), 0);

    ctrl.SetFileName((folder / "note.txt").string());
    EXPECT_EQ(ctrl.FileSize(), 5);
    EXPECT_EQ(ctrl.FileType(), "TXT-Files");
    // The stamp is set and read back as a day.month.year hour:minute:second string.
    ctrl.SetFileStamp(TOrvFileStamp::Write, "02.01.2003 04:05:06");
    EXPECT_EQ(ctrl.FileStamp(TOrvFileStamp::Write), "02.01.2003 04:05:06");
    ctrl.SetAttributes({TOrvFileAttribute::faReadOnly});
    EXPECT_TRUE(ctrl.Attributes().Contains(TOrvFileAttribute::faReadOnly));
    ctrl.SetAttributes({});
    EXPECT_FALSE(ctrl.Attributes().Contains(TOrvFileAttribute::faReadOnly));
}
