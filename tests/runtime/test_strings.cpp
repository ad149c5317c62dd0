/*
 * Checks the string list and the rule it uses to cut text into lines. It covers index errors and
 * their messages, sorted insertion with duplicate handling under case-insensitive locale
 * collation, change notifications, and loading from files. A failed load leaves the list as it
 * was, and a loaded file is split by the same rule as SplitTextLines.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include "platform/os/codepage.h"
#include "platform/os/collation.h"
#include "runtime/Streams.h"
#include "runtime/Strings.h"

namespace {

using Lines = std::vector<AnsiString>;

TEST(LineRule, SplitsAsTextFilesAreRead) {
    struct Case {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {" a \t\r\nb ", {" a \t", "b "}},
        {std::string("ab\0cd\r\nef", 9), {"ab"}},
        {std::string("\0a", 2), {}},
    };
    // Each of CR LF, LF and CR ends a line. A single trailing break adds no empty line, but two
    // add one: 'a\r\n\r\n' gives 'a' and ''. LF followed by CR is two breaks, unlike CR followed
    // by LF. Spaces and tabs are kept, and a NUL byte ends the text, so nothing after it appears.
    for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(StringList, IndexErrorsNameThePosition) {
    TStringList list;
    list.Add("x");
    try {
        list.Get(-1);
        FAIL();
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message, "List index out of bounds (-1)");
    }
    // After Clear every index is out of range, including 0 for Get and Delete; Insert accepts only
    // 0..Count, so 1 fails on an empty list.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.Get(0), EStringListError);
    EXPECT_THROW(list.Delete(0), EStringListError);
    EXPECT_THROW(list.Insert(1, "y"), EStringListError);
}

TEST(StringList, SortedInsertionIgnoresCaseByLocale) {
    const Lines input = {plat::cp1251("борис"), plat::cp1251("Анна"), plat::cp1251("Вера"), plat::cp1251("анна")};
    TStringList accept;
    // dupAccept keeps both rows that compare equal ignoring case; their order between themselves
    // is not checked, only that both collate equal to the lower-case form.
    accept.SetDuplicates(TDuplicates::dupAccept);
    accept.SetSorted(true);
    accept.AddLines(input);
    ASSERT_EQ(accept.Count(), 4);
    EXPECT_EQ(plat::collateNoCase(accept[0], plat::cp1251("анна")), 0);
    EXPECT_EQ(plat::collateNoCase(accept[1], plat::cp1251("анна")), 0);
    EXPECT_EQ(accept[2], plat::cp1251("борис"));
    EXPECT_EQ(accept[3], plat::cp1251("Вера"));
    // A sorted list refuses Insert at an explicit position.
    EXPECT_THROW(accept.Insert(0, "x"), EStringListError);

    TStringList ignore;  // the default keeps the first of equal lines
    ignore.SetSorted(true);
    ignore.AddLines(input);
    EXPECT_EQ(ignore.ToVector(), (Lines{plat::cp1251("Анна"), plat::cp1251("борис"), plat::cp1251("Вера")}));
}

TEST(StringList, ChangeNotificationsCoalesceInUpdates) {
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    list.Add("a");
    // SetText replaces everything with three lines but raises OnChange once, so Add and SetText
    // make two notifications.
    list.SetText("b\r\nc\r\nd");
    EXPECT_EQ(changes, 2);
    // Text ends every line, the last included, with CR LF.
    EXPECT_EQ(list.Text(), "b\r\nc\r\nd\r\n");
}

TEST(StringList, FailedLoadKeepsTheLines) {
    TStringList list;
    list.Add("kept");
    try {
        list.LoadFromFile("no-such-file.txt");
        FAIL();
    } catch (const EFOpenError& e) {
        // The message holds the expanded full path and the system's error text.
        EXPECT_EQ(e.Message, "Cannot open file \"" + ExpandFileName("no-such-file.txt") +
                                 "\". No such file or directory");
    }
    // The row added before the failed load is still there.
    EXPECT_EQ(list.ToVector(), Lines{"kept"});
}

TEST(StringList, LoadsAFileByTheLineRule) {
    const std::string path = testing::TempDir() + "lines.txt";
    // Written in binary so the mixed line endings reach the file unchanged.
    std::ofstream(path, std::ios::binary) << "one\r\ntwo\n\nthree\r\n";
    TStringList list;
    list.LoadFromFile(path);
    EXPECT_EQ(list.ToVector(), (Lines{"one", "two", "", "three"}));
    std::remove(path.c_str());
}

}  // namespace
