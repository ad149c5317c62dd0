/*
 * Exercises the mask matcher and the fileOperation entry point, which copies, moves, renames and
 * deletes items named in a list of NUL-ended names followed by one more NUL, with names given in
 * code page 1251. Each FileOperations test gets its own TempFolder, and relative names in the
 * lists are expected to resolve inside it. Every call is checked first by its return, zero or a
 * fileerr code, and then against the real disk through std::filesystem. The trash test also
 * redirects XDG_DATA_HOME, so AllowUndo deletions land under the scratch folder where they can be
 * inspected.
 */
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/shell.h"
#include "platform/os/codepage.h"
#include "platform/os/wildcard.h"
#include "temp_folder.h"

using namespace plat;
namespace fs = std::filesystem;

// Masks ignore case. "*." matches only names without a dot ("readme" yes, "a.txt" no). "abc.*"
// also takes a bare "abc". "*.oop" needs the whole tail, so "a.oop.bak" fails. "*" matches even an
// empty name, while an empty mask rejects "x".
TEST(Wildcard, ClassicMaskRules) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    for (Case c : {Case{"a.oop", "*.oop", true},
                   {"A.OOP", "*.oop", true},
                   {"a.oop.bak", "*.oop", false},
                   {"oop", "*.oop", false},
                   {".oop", "*.oop", true},
                   {"readme", "*.*", true},
                   {"a.b.c", "*.*", true},
                   {"readme", "*", true},
                   {"readme", "*.", true},
                   {"a.txt", "*.", false},
                   {"abc", "abc.*", true},
                   {"abc.d", "abc.*", true},
                   {"abc", "a?c", true},
                   {"ac", "a?c", false},
                   {"abbbc", "a*b*c", true},
                   {"abbbd", "a*b*c", false},
                   {"0.txt", "?.txt", true},
                   {"Имя.TXT", "имя.txt", true},
                   {"", "*", true},
                   {"x", "", false}}) {
        // Both sides go through cp1251, so the Cyrillic row checks case folding in that code page;
        // the streamed message names the failing pair.
        EXPECT_EQ(matchesMask(cp1251(c.name), cp1251(c.mask)), c.matches) << c.name << " ~ " << c.mask;
    }
}

// Relative names in these tests only work if SetUp enters the scratch folder before any
// fileOperation call.
class FileOperations : public ::testing::Test {
protected:
    void SetUp() override { scratch_.enter(); }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next operation looks at it.
    void touch(const fs::path& p, const std::string& text = "x") { std::ofstream(dir_ / p) << text; }
    // One path as a double-NUL list.
    static std::string list(const std::string& path1251) { return path1251 + std::string(1, '\0'); }

    // The flags of the program's own deletions: files only, silent, no confirmation, no error UI.
    static constexpr unsigned kQuietDelete = fof::FilesOnly | fof::NoConfirmation | fof::NoErrorUi | fof::Silent |
                                             fof::SimpleProgress;
    TempFolder scratch_;
    // dir_ binds to scratch_.path(), so scratch_ must stay declared first, because members are
    // initialised in declaration order.
    const fs::path& dir_ = scratch_.path();
};

TEST_F(FileOperations, DeleteExistingMissingAndRelative) {
    touch("0.txt");
    touch("12.txt");
    // The file is created under its UTF-8 name and later deleted by its 1251 name, so
    // fileOperation must convert list names to the native encoding.
    touch(cp1251ToUtf8(cp1251("имя.txt")));
    // Starts true, so the check below proves that fileOperation wrote false.
    bool aborted = true;
    // An absolute path, converted by fromNativePath into the form the list expects.
    EXPECT_EQ(fileOperation(FileOp::Delete, list(fromNativePath((dir_ / "0.txt").string())), "", kQuietDelete,
                            &aborted), 0);
    EXPECT_FALSE(aborted);
    EXPECT_FALSE(fs::exists(dir_ / "0.txt"));

    EXPECT_EQ(fileOperation(FileOp::Delete, list("12.txt"), "", kQuietDelete), 0);  // against the current folder
    EXPECT_FALSE(fs::exists(dir_ / "12.txt"));
    EXPECT_EQ(fileOperation(FileOp::Delete, list(cp1251("имя.txt")), "", kQuietDelete), 0);
    EXPECT_TRUE(fs::is_empty(dir_));

    touch("keep.txt");
    // Two NUL-ended names plus the closing NUL; the second name does not exist.
    const std::string twoItems = std::string("keep.txt") + '\0' + "gone.txt" + '\0' + '\0';
    EXPECT_EQ(fileOperation(FileOp::Delete, twoItems, "", kQuietDelete), fileerr::FileNotFound);
    EXPECT_TRUE(fs::exists(dir_ / "keep.txt"));  // a missing item stops the whole operation
    // Backslash separators are accepted, and a missing folder gives PathNotFound rather than
    // FileNotFound.
    EXPECT_EQ(fileOperation(FileOp::Delete, list("nowhere\\x.txt"), "", kQuietDelete), fileerr::PathNotFound);
    EXPECT_EQ(fileOperation(FileOp::Delete, std::string(2, '\0'), "", kQuietDelete), 0);  // empty list
    EXPECT_EQ(fileOperation(FileOp::Delete, "", "", kQuietDelete), 0);
}

TEST_F(FileOperations, WildcardsAndFilesOnly) {
    touch("a.txt");
    touch("B.TXT");
    touch("c.dat");
    fs::create_directories(dir_ / "folder.txt");
    // *.txt also takes B.TXT because masks ignore case; folder.txt matches too, but FilesOnly in
    // kQuietDelete keeps it.
    EXPECT_EQ(fileOperation(FileOp::Delete, list("*.txt"), "", kQuietDelete), 0);
    EXPECT_FALSE(fs::exists(dir_ / "a.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "B.TXT"));
    EXPECT_TRUE(fs::exists(dir_ / "c.dat"));
    EXPECT_TRUE(fs::exists(dir_ / "folder.txt"));  // files only
    // Flags 0 drop FilesOnly, so the folder that matches the mask is deleted as well.
    EXPECT_EQ(fileOperation(FileOp::Delete, list("*.txt"), "", 0), 0);
    EXPECT_FALSE(fs::exists(dir_ / "folder.txt"));
    // A mask that matches nothing is reported as a missing file.
    EXPECT_EQ(fileOperation(FileOp::Delete, list("*.none"), "", kQuietDelete), fileerr::FileNotFound);
}

TEST_F(FileOperations, CopyMoveAndRename) {
    touch("a.txt", "A");
    fs::create_directories(dir_ / "sub");
    EXPECT_EQ(fileOperation(FileOp::Copy, list("a.txt"), list("sub"), fof::Silent), 0);
    // The second copy into sub collides with the first, so RenameOnCollision stores it as "a
    // (2).txt".
    EXPECT_EQ(fileOperation(FileOp::Copy, list("a.txt"), list("sub"), fof::RenameOnCollision), 0);
    EXPECT_TRUE(fs::exists(dir_ / "sub/a.txt"));
    EXPECT_TRUE(fs::exists(dir_ / "sub/a (2).txt"));
    EXPECT_EQ(fileOperation(FileOp::Move, list("a.txt"), list("b.txt"), 0), 0);
    EXPECT_FALSE(fs::exists(dir_ / "a.txt"));
    // Renaming onto an existing target fails with AlreadyExists and leaves b.txt in place for the
    // next rename.
    EXPECT_EQ(fileOperation(FileOp::Rename, list("b.txt"), list("sub\\a.txt"), 0), fileerr::AlreadyExists);
    EXPECT_EQ(fileOperation(FileOp::Rename, list("b.txt"), list("c.txt"), 0), 0);
    // Reading back "A" shows the file kept its contents through the move and the rename.
    std::ifstream in(dir_ / "c.txt");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "A");
    // Copying a folder into its own subfolder is refused with InvalidParameter, and nothing is
    // created.
    EXPECT_EQ(fileOperation(FileOp::Copy, list("sub"), list("sub\\inner"), 0), fileerr::InvalidParameter);
    EXPECT_FALSE(fs::exists(dir_ / "sub/inner"));
}

TEST_F(FileOperations, AllowUndoMovesToTheTrash) {
    const fs::path dataHome = dir_ / "data";
    const char* old = getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    // Points the trash root at dir_/data, so AllowUndo deletions stay inside the scratch folder.
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    touch("note 1.txt", "first");
    EXPECT_EQ(fileOperation(FileOp::Delete, list("note 1.txt"), "", fof::AllowUndo | fof::Silent), 0);
    touch("note 1.txt", "second");
    EXPECT_EQ(fileOperation(FileOp::Delete, list("note 1.txt"), "", fof::AllowUndo | fof::Silent), 0);
    // The variable is restored before the ASSERTs below, because a failing ASSERT returns from the
    // test and would skip the restore.
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");

    EXPECT_FALSE(fs::exists(dir_ / "note 1.txt"));
    const fs::path trash = dataHome / "Trash";
    ASSERT_TRUE(fs::exists(trash / "files/note 1.txt"));
    ASSERT_TRUE(fs::exists(trash / "files/note 1.2.txt"));  // a second item of the same name
    std::ifstream info(trash / "info/note 1.txt.trashinfo");
    std::string header, path, date;
    std::getline(info, header);
    std::getline(info, path);
    std::getline(info, date);
    EXPECT_EQ(header, "[Trash Info]");
    // The original path is stored absolute and percent-encoded, with the space becoming %20.
    EXPECT_EQ(path, "Path=" + dir_.string() + "/note%201.txt");
    EXPECT_EQ(date.rfind("DeletionDate=", 0), 0u);
    // Only the length is compared with a fixed-width timestamp template, so the check does not
    // depend on the clock.
    EXPECT_EQ(date.size(), std::string("DeletionDate=2024-01-01T00:00:00").size());
    EXPECT_TRUE(fs::exists(trash / "info/note 1.2.txt.trashinfo"));
    std::ifstream second(trash / "files/note 1.2.txt");
    std::string text;
    second >> text;
    // The second file holds "second", so the later deletion got the new name and did not overwrite
    // the first item.
    EXPECT_EQ(text, "second");
}
