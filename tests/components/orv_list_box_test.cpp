/*
 * Tests the two list types. TOrvListItems keeps lines in memory and, when sorted, puts each new
 * line in its place ignoring letter case, keeping equal lines in their order of arrival through
 * deletes and file loads. Bad positions raise EListError with a fixed message. TOrvListBox reads a
 * column of one item through its delimiter and holds header, row and section sizes within fixed
 * bounds. The helpers copy the lines out, turn UTF-8 literals into code page 1251, and catch an
 * Exception to compare its message.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <string>
#include <vector>
#include "components/OrvListBox.h"
#include "platform/os/codepage.h"
#include "platform/os/collation.h"
#include "temp_folder.h"

namespace {

// Copies the lines out so that whole lists compare in one EXPECT_EQ.
std::vector<AnsiString> lines(const TStrings& s) { return s.ToVector(); }
AnsiString ru(const char* utf8) { return plat::cp1251(utf8); }

// Runs f and returns the message of the Exception it throws, or "(nothing raised)", so a missing
// exception fails the comparison with a readable value; exceptions of other types pass through.
template <class F>
std::string messageOf(F&& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message;
    }
    return "(nothing raised)";
}

}  // namespace

TEST(OrvListItems, SortedInsertionIgnoresLetterCase) {
    TOrvListItems items;
    items.SetSorted(true);
    // "Анна" and "анна" are equal ignoring case, so the first two places are only checked through
    // collateNoCase; "борис" still sorts before "Вера" although it starts with a lower-case
    // letter.
    for (const char* name : {"борис", "Анна", "Вера", "анна"}) items.Add(ru(name));
    ASSERT_EQ(items.Count(), 4);
    EXPECT_EQ(plat::collateNoCase(items[0], ru("анна")), 0);
    EXPECT_EQ(plat::collateNoCase(items[1], ru("анна")), 0);
    EXPECT_EQ(items[2], ru("борис"));
    EXPECT_EQ(items[3], ru("Вера"));
}

TEST(OrvListItems, RecordsCompareAsWholeLines) {
    TOrvListItems items;
    items.SetSorted(true);
    for (const char* record : {"Ольга 3 0", "Игорь 7 1", "Ольга 12 1", "Алёна 44 3"}) items.Add(ru(record));
    // Lines compare character by character, so "Ольга 12 1" comes before "Ольга 3 0" because '1'
    // sorts before '3', not by the numbers' values.
    const std::vector<AnsiString> expected{ru("Алёна 44 3"), ru("Игорь 7 1"), ru("Ольга 12 1"), ru("Ольга 3 0")};
    EXPECT_EQ(lines(items), expected);
}

TEST(OrvListItems, ALongListKeepsTheOrderOfOneSortedInsertionThroughDeletes) {
    // Thousands of lines, many equal with letter case ignored, in a scrambled order of arrival.
    std::vector<AnsiString> arrivals;
    for (int i = 0; i < 3000; ++i)
        arrivals.push_back(ru(i % 2 ? "Имя " : "имя ") + std::to_string(i * 7919 % 401));
    TOrvListItems items;
    items.SetSorted(true);
    for (const AnsiString& line : arrivals) {
        // Add returns the position where the line was placed, which must hold that very line.
        const int at = items.Add(line);
        ASSERT_EQ(items[at], line);
    }
    // Equal lines stay in their order of arrival, as a stable sort keeps them.
    std::vector<AnsiString> expected = arrivals;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const AnsiString& a, const AnsiString& b) { return plat::collateNoCase(a, b) < 0; });
    EXPECT_EQ(lines(items), expected);

    // Deleting every third line from the back keeps the positions still to be deleted valid in
    // both lists.
    for (int i = int(expected.size()) - 1; i >= 0; i -= 3) {
        items.Delete(i);
        expected.erase(expected.begin() + i);
    }
    for (int i = 0; i < 700; ++i) items.Delete(0);
    expected.erase(expected.begin(), expected.begin() + 700);
    EXPECT_EQ(lines(items), expected);
    // After the deletes, new lines still go to their sorted place: "а" first and "я" last.
    items.Add(ru("я"));
    items.Add(ru("а"));
    EXPECT_EQ(items[0], ru("а"));
    EXPECT_EQ(items[items.Count() - 1], ru("я"));
    // Count() is one past the last line.
    EXPECT_THROW(items.Get(items.Count()), EListError);
}

TEST(OrvListItems, UnsortedKeepsOrderAndDeleteMovesLinesUp) {
    TOrvListItems items;
    // When not sorted, Add appends and returns the new last position.
    EXPECT_EQ(items.Add("b"), 0);
    EXPECT_EQ(items.Add("a"), 1);
    items.Add("c");
    items.Delete(0);
    EXPECT_EQ(lines(items), (std::vector<AnsiString>{"a", "c"}));
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
}

TEST(OrvListItems, BadPositionsRaiseTheListIndexError) {
    TOrvListItems items;
    // The message carries the index asked for; Delete checks the same range as Get.
    EXPECT_EQ(messageOf([&] { items.Get(0); }), "List index out of bounds (0)");
    items.Add("x");
    EXPECT_EQ(messageOf([&] { items.Get(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(messageOf([&] { items.Delete(1); }), "List index out of bounds (1)");
    EXPECT_THROW(items.Get(1), EListError);
}

TEST(OrvListItems, LoadFromFileSortsWhenSortedAndKeepsOrderOtherwise) {
    TempFolder folder;
    folder.write("0.txt", ru("Поставщик/Описание\r\nборис 2\r\nАнна 1\r\n"));
    const AnsiString path = (folder / "0.txt").string();

    TOrvListItems scratch;
    scratch.LoadFromFile(path);
    EXPECT_EQ(lines(scratch), (std::vector<AnsiString>{ru("Поставщик/Описание"), ru("борис 2"), ru("Анна 1")}));

    TOrvListItems sorted;
    sorted.SetSorted(true);
    // Ignoring case, А sorts before б and б before П, so the header line moves to the end.
    sorted.LoadFromFile(path);
    EXPECT_EQ(lines(sorted), (std::vector<AnsiString>{ru("Анна 1"), ru("борис 2"), ru("Поставщик/Описание")}));
}

TEST(OrvListItems, FailedLoadLeavesTheLinesAlone) {
    TempFolder folder;
    TOrvListItems items;
    items.Add("kept");
    const AnsiString missing = (folder / "0.txt").string();
    // The message is checked on one call and the type on a second; the lines must survive both.
    EXPECT_EQ(messageOf([&] { items.LoadFromFile(missing); }),
              "Cannot open file \"" + missing + "\". No such file or directory");
    EXPECT_THROW(items.LoadFromFile(missing), EFOpenError);
    EXPECT_EQ(lines(items), std::vector<AnsiString>{"kept"});
}

TEST(OrvListBox, ItemColumnUsesTheDelimiter) {
    TOrvListBox names(nullptr), archives(nullptr);
    names.SetDelimiter(' ');
    names.SetSorted(true);
    names.Items().Add(ru("Анна 12 0"));
    EXPECT_EQ(names.ItemColumn(0, 1), "12");
    EXPECT_EQ(names.ItemColumn(0, 3), "");
    EXPECT_EQ(messageOf([&] { names.ItemColumn(-1, 2); }), "List index out of bounds (-1)");

    // A new list box uses ';' as its delimiter, with one header section 25 pixels high.
    EXPECT_EQ(archives.Delimiter(), ';');
    archives.SetDelimiter('/');
    archives.Items().Add(ru("Кружок/Славянские имена/47/slavic.oop"));
    EXPECT_EQ(archives.ItemColumn(0, 3), "slavic.oop");
    EXPECT_EQ(archives.HeaderSections().Count(), 1);
    EXPECT_EQ(archives.HeaderHeight(), 25);
}

// Sizes read from a description are held to what a window can show, so that painting the rows,
// which adds them up, never overflows.
TEST(OrvListBox, ExtremeSizesAreHeldToAWindowsReach) {
    TOrvListBox list(nullptr);
    // Sizes above 8192 fall to 8192; below the floor, the header falls to 0 and a row to 1.
    list.SetHeaderHeight(INT_MAX);
    list.SetItemHeight(INT_MAX);
    EXPECT_EQ(list.HeaderHeight(), 8192);
    EXPECT_EQ(list.ItemHeight(), 8192);
    list.SetHeaderHeight(-1);
    list.SetItemHeight(INT_MIN);
    EXPECT_EQ(list.HeaderHeight(), 0);
    EXPECT_EQ(list.ItemHeight(), 1);
    TOrvHeaderSection section(nullptr);
    section.SetWidth(INT_MAX);
    EXPECT_EQ(section.Width(), 8192);
}
