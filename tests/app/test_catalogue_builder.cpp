// The start-up build over small catalogues packed for each case.
#include <gtest/gtest.h>
#include <functional>
#include "catalogue_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// An index of `count` names "Имя<k>" with ids k.
std::vector<std::string> Index(const std::string& header, int count) {
    // The header comes first, then one line per name, so Index("P/D", 2) gives {"P/D", "Имя1 1",
    // "Имя2 2"}.
    std::vector<std::string> index{header};
    for (int k = 1; k <= count; ++k) index.push_back("Имя" + std::to_string(k) + " " + std::to_string(k));
    return index;
}

class CatalogueBuilderTest : public CatalogueTest {};

}  // namespace

// Each archive owns an equal share of the bar and its lines fill that share. With three archives
// the shares start at 0, 100 and 200. So the last of 100 lines ends at 99, the last of 50 at 100 +
// 98 = 198, and the last of 10 at 200 + 90 = 290. Past 300 archives the position still rises,
// reaching 299 for archive 400 of 401.
TEST(OverallProgress, SharesOutTheBarByArchivesThenByLines) {
    const struct {
        int archive, line, lines, archives, position;
    } cases[] = {
        {0, 99, 100, 3, 99}, {1, 49, 50, 3, 198}, {2, 9, 10, 3, 290},  // the last lines of 100, 50, 10
        {0, 0, 1, 1, 0},     {1, 1, 2, 7, 64},    // 300 ÷ 7 is not whole: (300 + 150) div 7
        {400, 0, 1, 401, 299},                    // beyond 300 archives the bar still moves
    };
    for (const auto& c : cases)
        EXPECT_EQ(OverallProgress(c.archive, c.line, c.lines, c.archives), c.position)
            << c.archive << " " << c.line << "/" << c.lines << " of " << c.archives;
}

// Drives the build one archive at a time. After each AddArchive the overall bar sits at that
// archive's end, the second bar's Max is its line count, and its Position is the last line's
// index. The names list then holds 100 + 50 + 10 = 160 entries.
TEST_F(CatalogueBuilderTest, ThreeArchivesOf100_50_10LinesEndTheirStepsAt99_198_290) {
    Pack("a.oop", Index("P1/D1", 100));
    Pack("b.oop", Index("P2/D2", 50));
    Pack("c.oop", Index("P3/D3", 10));
    CatalogueBuilder builder = Builder();
    ASSERT_EQ(builder.ListArchives(), 3);
    const int ends[] = {99, 198, 290}, lines[] = {100, 50, 10};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(builder.AddArchive(i));
        EXPECT_EQ(Form2->ZelProgressBar1->Position(), ends[i]) << i;
        EXPECT_EQ(Form2->ZelProgressBar2->Max(), lines[i]) << i;
        EXPECT_EQ(Form2->ZelProgressBar2->Position(), lines[i] - 1) << i;
    }
    builder.ShowNames();
    EXPECT_EQ(Lines(Form1->OrvListBox2->Items()),
              (Strings{"P1/D1/100/a.oop", "P2/D2/50/b.oop", "P3/D3/10/c.oop"}));
    EXPECT_EQ(Form1->ZelListBox1->Items().Count(), 160);
    EXPECT_EQ(Utf8(Form1->ZelLabel8->Caption()), "Cодержится: 160 элемент(а/ов)");
    EXPECT_EQ(Form1->ZelLabel8->Caption()[0], 'C');  // Latin, as the program has always shown it
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(FolderContents(), (Strings{"Rar.exe", "a.oop", "b.oop", "c.oop"}));  // no 0.txt left
}

// With no .oop file the build still writes the count line, with 0.
TEST_F(CatalogueBuilderTest, NoArchiveGivesAnEmptyListAndTheCountLineForNought) {
    Builder().Build();
    EXPECT_EQ(Form1->OrvListBox2->Count(), 0);
    EXPECT_EQ(Form1->ZelListBox1->Items().Count(), 0);
    EXPECT_EQ(Utf8(Form1->ZelLabel8->Caption()), "Cодержится: 0 элемент(а/ов)");
    EXPECT_TRUE(reports.empty());
}

// An index with only its header line still gives an archive record, counted 0, and leaves the
// second bar's Max at 0.
TEST_F(CatalogueBuilderTest, AHeaderOnlyArchiveGivesItsRecordWithCountNoughtAndNoNames) {
    Pack("h.oop", {"Поставщик/Описание"});
    Builder().Build();
    EXPECT_EQ(Lines(Form1->OrvListBox2->Items()), Strings{"Поставщик/Описание/0/h.oop"});
    EXPECT_EQ(Form1->OrvListBox1->Count(), 0);
    EXPECT_EQ(Form2->ZelProgressBar2->Max(), 0);
    EXPECT_TRUE(reports.empty());
}

// a.oop is numbered 0 and B.oop 1, since file names compare without case. Each name record is the
// index line followed by its archive's number.
TEST_F(CatalogueBuilderTest, ArchivesAreNumberedIgnoringCaseAndEqualNamesSortByTheRestOfTheLine) {
    Pack("B.oop", {"PB/DB", "Анна 3", "Борис 1"});
    Pack("a.oop", {"PA/DA", "анна 12", "Вера 2"});
    Builder().Build();
    EXPECT_EQ(Lines(Form1->OrvListBox2->Items()), (Strings{"PA/DA/2/a.oop", "PB/DB/2/B.oop"}));
    // "анна" and "Анна" compare equal; then " 12 0" sorts before " 3 1" as text.
    EXPECT_EQ(Lines(Form1->OrvListBox1->Items()), (Strings{"анна 12 0", "Анна 3 1", "Борис 1 1", "Вера 2 0"}));
    EXPECT_EQ(Lines(Form1->ZelListBox1->Items()), (Strings{"анна", "Анна", "Борис", "Вера"}));
}

// The member uses CRLF line ends, and its blank second line still becomes a record whose line is
// empty.
TEST_F(CatalogueBuilderTest, AnEmptyIndexLineBecomesANameRecordWithAnEmptyName) {
    PackAsIs("e.oop", {{"0.txt", "P/D\r\n\r\nИван 1\r\n"}, {"1.txt", "x\r\n"}});
    Builder().Build();
    EXPECT_EQ(Lines(Form1->OrvListBox1->Items()), (Strings{" 0", "Иван 1 0"}));
    EXPECT_EQ(Lines(Form1->ZelListBox1->Items()), (Strings{"", "Иван"}));
}

// b.oop cannot be opened and c.oop has no header line, so each gives one report. Both keep their
// place as //0/name, so d.oop's names still carry number 3. Nothing is left behind in the folder.
TEST_F(CatalogueBuilderTest, AFailingArchiveIsReportedKeepsItsNumberAndTheBuildGoesOn) {
    Pack("a.oop", {"PA/DA", "Анна 1"});
    std::ofstream(folder / "b.oop") << "not an archive";
    PackAsIs("c.oop", {{"0.txt", ""}});  // an empty index: no header
    Pack("d.oop", {"PD/DD", "Дарья 1"});
    Builder().Build();
    EXPECT_EQ(reports, (Strings{FileOpenError("0.txt"), "List index out of bounds (0)"}));
    EXPECT_EQ(Lines(Form1->OrvListBox2->Items()), (Strings{"PA/DA/1/a.oop", "//0/b.oop", "//0/c.oop", "PD/DD/1/d.oop"}));
    EXPECT_EQ(Lines(Form1->OrvListBox1->Items()), (Strings{"Анна 1 0", "Дарья 1 3"}));
    EXPECT_EQ(FolderContents(), (Strings{"Rar.exe", "a.oop", "b.oop", "c.oop", "d.oop"}));
}

// Without the archiver, the first archive gives the start failure and then its index's open error.
// The build stops there, so b.oop gets no record.
TEST_F(CatalogueBuilderTest, AnArchiverThatCannotStartIsReportedOnceAndNoFurtherArchiveIsTried) {
    Pack("a.oop", {"PA/DA", "Анна 1"});
    Pack("b.oop", {"PB/DB", "Борис 1"});
    std::filesystem::remove(folder / "Rar.exe");
    Builder().Build();
    EXPECT_EQ(reports, (Strings{StartFailure(), FileOpenError("0.txt")}));
    EXPECT_EQ(Lines(Form1->OrvListBox2->Items()), Strings{"//0/a.oop"});
    EXPECT_EQ(Utf8(Form1->ZelLabel8->Caption()), "Cодержится: 0 элемент(а/ов)");
}

// Regular .oop files, with the extension in any case, are listed unless their names would not
// reach the archiver intact; each of those is named once in the notes. The hidden file, the
// folder, the dangling link and other.txt are left out without a note, so the notes hold exactly
// four lines.
TEST_F(CatalogueBuilderTest, TheArchiveListHoldsRegularOopFilesWhoseNamesReachTheArchiverIntact) {
    Pack("ok.oop", {"P/D", "Анна 1"});
    for (const char* odd : {"two words.oop", "-r.oop", "@list.oop", "quote\".oop"})
        std::filesystem::copy_file(folder / "ok.oop", folder / odd);
    std::filesystem::copy_file(folder / "ok.oop", folder / "UPPER.OOP");
    std::filesystem::copy_file(folder / "ok.oop", folder / ".hidden.oop");
    std::filesystem::create_directory(folder / "folder.oop");
    std::filesystem::create_symlink(folder / "nowhere", folder / "dangling.oop");
    std::ofstream(folder / "other.txt") << "x";

    EXPECT_EQ(Builder().ListArchives(), 2);
    EXPECT_EQ(Lines(Form2->FileListBox1->Items()), (Strings{"ok.oop", "UPPER.OOP"}));
    const std::string said = notes.str();
    for (const char* odd : {"\"two words.oop\"", "\"-r.oop\"", "\"@list.oop\"", "\"quote\".oop\""}) {
        const auto first = said.find(odd);
        EXPECT_NE(first, std::string::npos) << odd;
        EXPECT_EQ(said.find(odd, first + 1), std::string::npos) << odd << " named twice";
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 4) << said;
}

// Three ways to make x.oop unreadable. Each must fail like any other archive: one open error for
// the index, the record //0/x.oop, a.oop's names kept, and no index left in the folder.
TEST_F(CatalogueBuilderTest, ADamagedArchiveOrAWrongPasswordLeavesNoIndexAndFailsLikeAnyArchive) {
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"one flipped byte in the packed index", [&] {
             Pack("x.oop", Index("PX/DX", 50));
             FlipByte(folder / "x.oop", 40);
         }},
        {"another password, headers encrypted",
         [&] { PackAsIs("x.oop", {{"0.txt", "PX/DX\nИмя 1\n"}}, "-mhe=on -pWrong123"); }},
        {"another password, headers open",
         [&] { PackAsIs("x.oop", {{"0.txt", "PX/DX\nИмя 1\n"}}, "-mhe=off -pWrong123"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pack("a.oop", {"PA/DA", "Анна 1"});
        c.make();
        Builder().Build();
        EXPECT_EQ(reports, Strings{FileOpenError("0.txt")});
        EXPECT_EQ(Lines(Form1->OrvListBox2->Items()), (Strings{"PA/DA/1/a.oop", "//0/x.oop"}));
        EXPECT_EQ(Lines(Form1->OrvListBox1->Items()), Strings{"Анна 1 0"});
        EXPECT_EQ(FolderContents(), (Strings{"Rar.exe", "a.oop", "x.oop"}));
        // All three passes share the fixture, so the archive, the reports and the three lists are
        // cleared before the next case.
        std::filesystem::remove(folder / "x.oop");
        reports.clear();
        Form1->OrvListBox1->Items().Clear();
        Form1->OrvListBox2->Items().Clear();
        Form1->ZelListBox1->Items().Clear();
    }
}

// A stale 0.txt sits where the index would land. With no archiver, or one that exits 2 without
// writing, the builder must report the index as not found, add no names and remove the stale file.
TEST_F(CatalogueBuilderTest, AnIndexFromBeforeNeverPassesForTheIndexWhenTheArchiverFails) {
    Pack("a.oop", {"PA/DA", "Анна 1"});
    for (const FailingArchiver& archiver : kFailingArchivers) {
        SCOPED_TRACE(archiver.what);
        UseArchiver(archiver);
        folder.write("0.txt", "Старый/указатель\r\nИмя 1\r\n");
        CatalogueBuilder builder = Builder();
        ASSERT_EQ(builder.ListArchives(), 1);
        builder.AddArchive(0);
        EXPECT_EQ(reports.back(), FileOpenError("0.txt"));
        EXPECT_EQ(Lines(Form1->OrvListBox2->Items()).back(), "//0/a.oop");
        EXPECT_EQ(Form1->OrvListBox1->Count(), 0);
        EXPECT_FALSE(std::filesystem::exists(folder / "0.txt"));
    }
}

// A data folder that does not exist gives one report that starts with Cannot open folder and the
// path; rfind at position 0 checks the prefix.
TEST_F(CatalogueBuilderTest, AFolderThatCannotBeListedFailsLikeAnArchiveAndTheBuildEnds) {
    narvil::ProgramFolders folders = Folders();
    folders.data = (folder / "missing/").string();
    MakeReader(folders);
    Builder().Build();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("Cannot open folder \"" + folders.data, 0), 0u) << reports[0];
    EXPECT_EQ(Utf8(Form1->ZelLabel8->Caption()), "Cодержится: 0 элемент(а/ов)");
    // Asked again, the list does not read the folder again.
    EXPECT_EQ(Form2->FileListBox1->Items().Count(), 0);
}

// The user's archives join the program's, and the user's c.oop replaces the program's, so Влада is
// listed and Вера is not. Each folder keeps only its own archives afterwards.
TEST_F(CatalogueBuilderTest, TheUsersOwnArchivesJoinTheListAndOneOfTheSameNameWins) {
    Pack("A.oop", {"PA/Установлен", "Анна 1"});
    Pack("c.oop", {"PC/Установлен", "Вера 1"});
    const std::filesystem::path own = Folders().userArchives;
    PackInto(own, "b.oop", {"PB/Свой", "Борис 1"});
    PackInto(own, "c.oop", {"PC/Свой", "Влада 1"});
    Builder().Build();
    EXPECT_TRUE(reports.empty()) << reports[0];
    EXPECT_EQ(Lines(Form1->OrvListBox2->Items()), (Strings{"PA/Установлен/1/A.oop", "PB/Свой/1/b.oop", "PC/Свой/1/c.oop"}));
    EXPECT_EQ(Lines(Form1->ZelListBox1->Items()), (Strings{"Анна", "Борис", "Влада"}));
    EXPECT_EQ(FolderContents(), (Strings{"A.oop", "Rar.exe", "c.oop"}));
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(own)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (Strings{"b.oop", "c.oop"}));
}
