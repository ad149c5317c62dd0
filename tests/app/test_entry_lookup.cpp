// The lookup of a picked name over small catalogues packed for each case.
#include <gtest/gtest.h>
#include <unistd.h>
#include "app/catalogue/EntryLookup.h"
#include "catalogue_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class EntryLookupTest : public CatalogueTest {
protected:
    explicit EntryLookupTest(const std::string& leaf = "") : CatalogueTest(leaf) {}

    // Packs the catalogue, builds, and shows the windows as after start-up.
    void Build() {
        Builder().Build();
        ASSERT_TRUE(reports.empty());
        Form1->Show();
        pump();
    }
    // Picks row `row` (-1: none) and looks it up; the error's message, or "" when it went well.
    std::string LookUp(int row) {
        Form1->ZelListBox1->SetItemIndex(row);
        try {
            found = LookUpEntry(ProgramLookupParts(), *reader);
        } catch (const Exception& e) {
            return Utf8(e.Message);
        }
        return "";
    }
    Strings Meaning() const { return Lines(Form1->ZelListBox2->Items()); }
    std::string Provider() const { return Utf8(Form1->ZelLabel6->Caption()); }
    std::string Description() const { return Utf8(Form1->ZelLabel7->Caption()); }
    // A record that the catalogue could not have made, shown as the last row.
    int AddRow(const std::string& nameRecord) {
        Form1->OrvListBox1->Items().Insert(Form1->OrvListBox1->Count(), plat::utf8ToCp1251(nameRecord));
        return Form1->ZelListBox1->Items().Add(plat::utf8ToCp1251(nameRecord.substr(0, nameRecord.find(' '))));
    }

    FoundEntry found;  // what the last lookup that went well showed
};

}  // namespace

TEST_F(EntryLookupTest, APickedNameShowsItsProviderDescriptionAndWrappedTextAndLeavesNoFile) {
    Pack("a.oop", {"Клуб/Народные имена", "Анна 7", "Борис 12"},
         {{"7", "Первая строка.\n\nПосле пустой строки.\n"}, {"12", "Одна строка.\n\n"}});
    Build();
    const plat::HWnd focusedBefore = plat::focus();
    EXPECT_EQ(LookUp(0), "");
    EXPECT_EQ(Provider(), "Клуб");
    EXPECT_EQ(Description(), "Народные имена");
    EXPECT_EQ(Meaning(), (Strings{"Первая строка.", "", "После пустой строки."}));
    EXPECT_EQ(Utf8(found.CopyText()), "Анна\r\n\r\nПервая строка.\r\n\r\nПосле пустой строки.");
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(plat::focus(), focusedBefore);
    // An entry ending in an empty line shows no empty last row.
    EXPECT_EQ(LookUp(1), "");
    EXPECT_EQ(Meaning(), Strings{"Одна строка."});
    EXPECT_EQ(FolderContents(), (Strings{"Rar.exe", "a.oop"}));
}

TEST_F(EntryLookupTest, ALongLineIsWrappedAtBlanksToTheRowsOfTheMeaningList) {
    std::string line;
    for (int i = 0; i < 80; ++i) line += (i ? " " : "") + std::string("слово") + std::to_string(i);
    Pack("a.oop", {"P/D", "Анна 1"}, {{"1", line + "\n"}});
    Build();
    ASSERT_EQ(LookUp(0), "");
    const Strings rows = Meaning();
    ASSERT_GT(rows.size(), 3u);
    std::string joined;
    for (const std::string& row : rows) joined += (joined.empty() ? "" : " ") + row;
    EXPECT_EQ(joined, line);  // broken only at blanks, and every blank at a break is gone
    EXPECT_EQ(Utf8(found.CopyText()), "Анна\r\n\r\n" + line);  // a copy keeps the file's own lines
    // Every row fits beside the scroll bar, which the rows make necessary, in the font rows are
    // drawn with (the theme's, not the list's own).
    TZelListBox& meaning = *Form1->ZelListBox2;
    ASSERT_TRUE(meaning.ScrollBar().Visible());
    TCanvas& canvas = meaning.Canvas();
    canvas.Font().Assign(meaning.ItemFont());
    for (int i = 0; i < meaning.Items().Count(); ++i)
        EXPECT_LE(canvas.TextWidth(meaning.Items().Get(i)), meaning.ItemWidth() - TZelListBox::kTextInset) << i;
}

TEST_F(EntryLookupTest, AFileOfTheEntrysNameInTheFolderIsReplacedAndDeleted) {
    Pack("a.oop", {"P/D", "Анна 1"}, {{"1", "Из архива.\n"}});
    Build();
    folder.write("1.txt", "Old text\r\n");
    EXPECT_EQ(LookUp(0), "");
    EXPECT_EQ(Meaning(), Strings{"Из архива."});
    EXPECT_EQ(FolderContents(), (Strings{"Rar.exe", "a.oop"}));
}

TEST_F(EntryLookupTest, FailuresBeforeTheArchiverChangeNothing) {
    Pack("a.oop", {"P/D", "Анна 1"});
    Build();
    const struct {
        std::string record;  // "" picks no row
        std::string message;
    } cases[] = {
        {"", "List index out of bounds (-1)"},
        {" 0", "'' is not a valid integer value"},  // an empty index line
        {"Ян 5 x", "'x' is not a valid integer value"},
        {"Ян 5 7", "List index out of bounds (7)"},
    };
    for (const auto& c : cases) {
        const int row = c.record.empty() ? -1 : AddRow(c.record);
        EXPECT_EQ(LookUp(row), c.message) << c.record;
        EXPECT_EQ(Provider(), "Нет данных") << c.record;
        EXPECT_EQ(Description(), "Нет данных") << c.record;
        EXPECT_EQ(Meaning(), Strings{"Для начала выберите имя."}) << c.record;
        EXPECT_FALSE(Form3->Visible()) << c.record;
    }
}

TEST_F(EntryLookupTest, FailuresOfTheArchiverShowTheNewLabelsAnEmptyMeaningAndNoNotice) {
    Pack("a.oop", {"Клуб/Имена", "Анна 1"});
    Build();
    ASSERT_EQ(LookUp(0), "");
    const struct {
        std::string record;
        std::string message;
        bool withoutArchiver = false;
    } cases[] = {
        {"Ян 9 0", FileOpenError("9.txt")},  // no such member
        {"Ян -r 0", "Недопустимый идентификатор статьи \"-r\" в указателе архива"},
        {"Ян 1 0", FileOpenError("1.txt"), true},
    };
    for (const auto& c : cases) {
        if (c.withoutArchiver) std::filesystem::remove(folder / "Rar.exe");
        reports.clear();
        EXPECT_EQ(LookUp(AddRow(c.record)), c.message) << c.record;
        EXPECT_EQ(reports, c.withoutArchiver ? Strings{StartFailure()} : Strings{}) << c.record;
        EXPECT_EQ(Provider(), "Клуб") << c.record;
        EXPECT_EQ(Description(), "Имена") << c.record;
        EXPECT_TRUE(Meaning().empty()) << c.record;
        EXPECT_FALSE(Form3->Visible()) << c.record;
        ASSERT_EQ(LookUp(-1), "List index out of bounds (-1)");
    }
    EXPECT_EQ(FolderContents(), Strings{"a.oop"});
}

TEST_F(EntryLookupTest, AnArchiveRecordNamingAnotherFileIsRefusedOrFailsCleanly) {
    Pack("a.oop", {"P/D", "Анна 1"});
    Build();
    Form1->OrvListBox2->Items().Add("P2/D2/1/-ai.oop");  // a header with a "/" too few or many
    Form1->OrvListBox2->Items().Add("P3/D3/1/missing.oop");
    EXPECT_EQ(LookUp(AddRow("Ян 1 1")), "Недопустимое имя архива \"-ai.oop\"");
    EXPECT_EQ(LookUp(AddRow("Ян 1 2")), FileOpenError("1.txt"));
    EXPECT_EQ(FolderContents(), (Strings{"Rar.exe", "a.oop"}));
}

TEST_F(EntryLookupTest, ADamagedEntryLeavesNoFileAndFailsAsAMissingOne) {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "Строка " + std::to_string(i * 7919 % 10007) + " текста.\r\n";
    // Each member packed on its own and the entry long: a byte turned over in the middle of the
    // archive spoils the entry and leaves the index whole.
    PackAsIs("a.oop", {{"0.txt", "Клуб/Имена\r\nАнна 1\r\n"}, {"1.txt", text}},
             "-ms=off -mhe=on '-p" + std::string(kArchivePasswordUtf8) + "'");
    FlipByte(folder / "a.oop", std::streamoff(std::filesystem::file_size(folder / "a.oop") / 2));
    Build();
    EXPECT_EQ(LookUp(0), FileOpenError("1.txt"));
    EXPECT_EQ(Provider(), "Клуб");
    EXPECT_TRUE(Meaning().empty());
    EXPECT_EQ(FolderContents(), (Strings{"Rar.exe", "a.oop"}));
}

TEST_F(EntryLookupTest, AnEntryFromBeforeNeverPassesForTheEntryWhenTheArchiverFails) {
    Pack("a.oop", {"P/D", "Анна 1"}, {{"1", "Из архива.\n"}});
    Build();
    for (const FailingArchiver& archiver : kFailingArchivers) {
        SCOPED_TRACE(archiver.what);
        UseArchiver(archiver);
        folder.write("1.txt", "Old text\r\n");
        EXPECT_EQ(LookUp(0), FileOpenError("1.txt"));
        EXPECT_TRUE(Meaning().empty());
        EXPECT_FALSE(std::filesystem::exists(folder / "1.txt"));
    }
}

TEST_F(EntryLookupTest, AReadOnlyProgramFolderIsLeftAsItIsAndTheArchiverWorksInThePrivateCache) {
    Pack("a.oop", {"Клуб/Имена", "Анна 1"}, {{"1", "Из архива.\n"}});
    const Strings before = FolderContents();
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access(folder.path().c_str(), W_OK) == 0) GTEST_SKIP() << "folders cannot be made read-only here (root)";
    Build();
    EXPECT_EQ(LookUp(0), "");
    EXPECT_EQ(Meaning(), Strings{"Из архива."});
    EXPECT_EQ(FolderContents(), before);
    const std::filesystem::path cache = Folders().cache;
    EXPECT_EQ(std::filesystem::status(cache).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(cache));
    // A failure names the member where the archiver worked.
    EXPECT_EQ(LookUp(AddRow("Ян 9 0")), FileOpenError("9.txt", cache));
}

namespace {

// A program folder whose path Windows-1251 cannot spell.
class ProgramFolderNameTest : public EntryLookupTest, public testing::WithParamInterface<std::string> {
protected:
    ProgramFolderNameTest() : EntryLookupTest(GetParam()) {}
};

}  // namespace

TEST_P(ProgramFolderNameTest, TheCatalogueIsBuiltAndLookedUpAndAFailureShowsThePath) {
    Pack("a.oop", {"Клуб/Имена", "Анна 1"}, {{"1", "Из архива.\n"}});
    Build();
    EXPECT_EQ(Lines(Form1->ZelListBox1->Items()), Strings{"Анна"});
    EXPECT_EQ(LookUp(0), "");
    EXPECT_EQ(Meaning(), Strings{"Из архива."});
    EXPECT_EQ(FolderContents(), (Strings{"Rar.exe", "a.oop"}));
    EXPECT_EQ(LookUp(AddRow("Ян 9 0")), FileOpenError("9.txt"));
}

INSTANTIATE_TEST_SUITE_P(OutsideWindows1251, ProgramFolderNameTest, testing::Values("café", "名前"));
