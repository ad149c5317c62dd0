#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include "components/ArchiverCommand.h"
#include "platform/os/shell.h"
#include "platform/os/codepage.h"

TEST(ArchiverCommand, PasswordIsTenMixedSingleByteCharacters) {
    const AnsiString password = ArchivePassword();
    ASSERT_EQ(password.size(), 10u);
    const auto has = [&](auto predicate) { return std::any_of(password.begin(), password.end(), predicate); };
    EXPECT_TRUE(has([](unsigned char c) { return std::ispunct(c); }));
    EXPECT_TRUE(has([](unsigned char c) { return std::isdigit(c); }));
    EXPECT_TRUE(has([](unsigned char c) { return std::isalpha(c); }));
    EXPECT_TRUE(has([](unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }));  // Cyrillic
    EXPECT_EQ(plat::cp1251ToUtf8(password), kArchivePasswordUtf8);  // every character maps
}

TEST(ArchiverCommand, ArgumentLinesAreExactAndSplitIntoFiveArguments) {
    const AnsiString p = ArchivePassword();
    const AnsiString index = IndexExtractionArguments("slavic.oop");
    const AnsiString entry = EntryExtractionArguments("slavic.oop", "12");
    EXPECT_EQ(index, "e -y -p" + p + " slavic.oop 0.txt");
    EXPECT_EQ(entry, "e -y -p" + p + " slavic.oop 12.txt");
    // The password must survive the command-line split untouched (no blank, quote or backslash).
    const std::vector<std::string> expected{"e", "-y", "-p" + p, "slavic.oop", "12.txt"};
    EXPECT_EQ(plat::splitCommandLine(entry), expected);
}

TEST(ArchiverCommand, IdsThatLeaveTheFolderOrMatchSeveralMembersAreRefused) {
    for (const char* id : {"../x", "..", "a/b", "a\\b", "C:x", "x:", "*", "a?", "..\\..\\Windows"})
        EXPECT_THROW(EntryExtractionArguments("a.oop", id), EArchiveEntryError) << id;
    for (const char* id : {"12", "x-y_z", "Анна", "a.b", ".x"})
        EXPECT_NO_THROW(CheckEntryId(plat::cp1251(id))) << id;
    try {
        CheckEntryId("../evil");
        FAIL();
    } catch (const EArchiveEntryError& e) {
        EXPECT_NE(e.Message.find("../evil"), AnsiString::npos);
    }
}
