/*
 * Tests the functions that build the archiver's argument lines and check their inputs: the fixed
 * password, the index and entry extraction lines, and the checks that refuse entry ids and archive
 * names. Each line is checked as text and again after the platform's command-line split, so an
 * input that adds an argument or reads as a switch shows up as a wrong argument count or value. A
 * refusal must throw EArchiveEntryError or EArchiveNameError, and its message must carry the
 * refused value.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include "components/ArchiverCommand.h"
#include "platform/os/shell.h"
#include "platform/os/codepage.h"

TEST(ArchiverCommand, PasswordIsTenMixedSingleByteCharacters) {
    // The password is a single-byte string, so a size of 10 bytes means ten characters.
    const AnsiString password = ArchivePassword();
    ASSERT_EQ(password.size(), 10u);
    // The predicates take unsigned char, so bytes above 0x7F do not reach the ctype functions as
    // negative values, which would be undefined behaviour.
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
    // The index line always names member 0.txt; the entry line appends .txt to the id, so id "12"
    // gives 12.txt.
    EXPECT_EQ(index, "e -y -p" + p + " slavic.oop 0.txt");
    EXPECT_EQ(entry, "e -y -p" + p + " slavic.oop 12.txt");
    // The password must survive the command-line split untouched (no blank, quote or backslash).
    const std::vector<std::string> expected{"e", "-y", "-p" + p, "slavic.oop", "12.txt"};
    EXPECT_EQ(plat::splitCommandLine(entry), expected);
}

// Each refused id once did harm: "-ofoo" extracted every member, decrypted, into a folder foo.txt/;
// a blank or tab split it into two members; a quote named another member; "@x" read a list file.
TEST(ArchiverCommand, IdsThatAreNoPlainMemberNameAreRefused) {
    // The NUL case is built with an explicit length of 3 so the byte after 'a' is kept rather than
    // ending the string.
    const std::string refused[] = {"../x", "..", "a/b", "a\\b", "C:x", "x:", "*", "a?", "..\\..\\Windows",
                                   "-ofoo", "@list", "a b", "a\tb", "a\"b", "a\nb", std::string("a\0b", 3),
                                   "", ".", "a\x98"};
    for (const std::string& id : refused)
        EXPECT_THROW(EntryExtractionArguments("a.oop", id), EArchiveEntryError) << testing::PrintToString(id);
    // Each id is converted to Windows-1251 first, because the checks and builders work on
    // single-byte strings; it must pass the check and also reach the split line as a single last
    // argument.
    for (const char* id : {"12", "x-y_z", "Анна", "a.b", ".x", "a@b", "x-", "№5"}) {
        const AnsiString id1251 = plat::cp1251(id);
        EXPECT_NO_THROW(CheckEntryId(id1251)) << id;
        EXPECT_EQ(plat::splitCommandLine(EntryExtractionArguments("a.oop", id1251)).back(), id1251 + ".txt") << id;
    }
    // try/catch is used instead of EXPECT_THROW so the message can be searched for the refused id.
    try {
        CheckEntryId("../evil");
        FAIL();
    } catch (const EArchiveEntryError& e) {
        EXPECT_NE(e.Message.find("../evil"), AnsiString::npos);
    }
}

// Names as the folder listing gives them; a character outside the code page arrives as '?'.
TEST(ArchiverCommand, ArchiveNamesThatAreNoPlainFileNameAreRefused) {
    const std::string refused[] = {"", ".", "..", "a b.oop", "a\tb.oop", "-r.oop", "@list.oop", "*.oop", "a\"b.oop",
                                   "..\\a.oop", "dir/a.oop", "C:a.oop", "a\x98.oop", plat::fromNativePath("名.oop")};
    // Every name is tried on the check and on both builders, which shows that neither builder
    // skips the check.
    for (const std::string& name : refused) {
        EXPECT_THROW(CheckArchiveName(name), EArchiveNameError) << testing::PrintToString(name);
        EXPECT_THROW(IndexExtractionArguments(name), EArchiveNameError) << testing::PrintToString(name);
        EXPECT_THROW(EntryExtractionArguments(name, "1"), EArchiveNameError) << testing::PrintToString(name);
    }
    for (const char* name : {"folk.oop", "Славянские_имена.oop", "1.oop", "a@b.oop", "a-b.oop"}) {
        const AnsiString name1251 = plat::cp1251(name);
        EXPECT_NO_THROW(CheckArchiveName(name1251)) << name;
        // Index 3 is the archive name, after "e", "-y" and the password switch.
        EXPECT_EQ(plat::splitCommandLine(IndexExtractionArguments(name1251)).at(3), name1251) << name;
    }
    try {
        CheckArchiveName("-r.oop");
        FAIL();
    } catch (const EArchiveNameError& e) {
        EXPECT_NE(e.Message.find("-r.oop"), AnsiString::npos);
    }
}
