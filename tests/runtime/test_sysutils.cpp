/*
 * Tests runtime utility functions against fixed expected results. It covers strict integer parsing
 * in decimal and '$' hex, fixed error message texts, and the full stop added to displayed
 * exception messages. It also covers splitting file names, trimming, and letter case for cp1251
 * Cyrillic. The last tests check MulDiv rounding, and stream errors for short reads and failed
 * file opens.
 */
#include <gtest/gtest.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include "platform/os/codepage.h"
#include "runtime/Application.h"
#include "runtime/Forms.h"
#include "runtime/Streams.h"
#include "runtime/SysUtils.h"

namespace {

TEST(StrToInt, AcceptsWhatTheLibraryAccepts) {
    struct Case {
        const char* text;
        int value;
    } valid[] = {{"0", 0},   {"12", 12},           {"-7", -7}, {"+7", 7}, {"$1F", 31}, {"$ffffffff", -1},
                 {"007", 7}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
    // Hex after '$' is read as 32 unsigned bits, so $ffffffff gives -1. Decimal must fit int
    // exactly, which is why INT_MAX and INT_MIN are accepted.
    for (const Case& c : valid) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;

    // Refused: surrounding spaces, trailing characters, a lone sign or '$', values one past the
    // int range, more than 32 bits of hex, decimals and the 0x prefix.
    const char* invalid[] = {"", " 1", "1 ", "1a", "-", "$", "2147483648", "-2147483649", "$100000000", "1.5", "0x10"};
    for (const char* text : invalid) {
        try {
            StrToInt(text);
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            // The message quotes the text exactly as given, even when it is empty.
            EXPECT_EQ(e.Message, "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(Messages, HaveTheLibraryWording) {
    EXPECT_EQ(ListIndexErrorText(-1), "List index out of bounds (-1)");
    EXPECT_EQ(InsertLineErrorText(), "Unable to insert a line");
    EXPECT_EQ(FileOpenErrorText("/x/0.txt", ENOENT), "Cannot open file \"/x/0.txt\". No such file or directory");
    EXPECT_EQ(FileOpenErrorText("/x", EACCES), "Cannot open file \"/x\". Permission denied");
}

TEST(ErrorDisplay, AppendsAFullStopAfterHigherCodes) {
    struct Case {
        std::string message, shown;
    } cases[] = {
        {"abc", "abc."},
        {"abc.", "abc."},
        {"", ""},
        {"abc!", "abc!"},
        {"a)", "a)"},
        {"a-", "a-"},
        {"a/", "a/."},
        {"10", "10."},
        {"a ", "a "},
        {plat::cp1251("Ошибка"), plat::cp1251("Ошибка.")},
    };
    // A full stop is added only when the last character's code is above that of '.'. Letters,
    // digits, '/' and high cp1251 bytes get one; '.', '!', ')', '-' and space do not, and an empty
    // message stays empty.
    for (const Case& c : cases) EXPECT_EQ(ExceptionDisplayText(c.message), c.shown) << c.message;
}

TEST(FileNames, SplitAndJoin) {
    // Both backslash and slash separate names; the path keeps its trailing separator, and a name
    // with no separator has an empty path.
    EXPECT_EQ(ExtractFilePath("C:\\dir\\a.txt"), "C:\\dir\\");
    EXPECT_EQ(ExtractFileName("/home/u/a.txt"), "a.txt");
    EXPECT_EQ(ExtractFilePath("a.txt"), "");
    // A trailing slash already counts as a separator, so nothing is added.
    EXPECT_EQ(IncludeTrailingBackslash("dir"), "dir\\");
    EXPECT_EQ(IncludeTrailingBackslash("dir/"), "dir/");
    EXPECT_EQ(ExpandFileName("/abs/x"), "/abs/x");
    EXPECT_EQ(ExtractFileExt("C:\\dir.d\\Look.THEME"), ".THEME");
    // The extension comes only from the last name: the dot in the folder name is not used.
    EXPECT_EQ(ExtractFileExt("dir.d/look"), "");
}

TEST(Text, TrimAndLetterCaseKnowCyrillic) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    // Upper-casing covers Cyrillic letters, ё included, and leaves the backslash alone.
    EXPECT_EQ(UpperCase(plat::cp1251("blue\\ёж")), plat::cp1251("BLUE\\ЁЖ"));
    EXPECT_TRUE(SameText(plat::cp1251("Окно.Caption"), plat::cp1251("ОКНО.caption")));
    // SameText ignores letter case but not a trailing space.
    EXPECT_FALSE(SameText("Window.Caption", "Window.Caption "));
}

TEST(MulDiv, RoundsHalfAwayFromZero) {
    // 8*96/72 = 10.67 rounds to 11; 3/2 = 1.5 rounds to 2, and -1.5 to -2. A zero divisor gives -1
    // instead of an exception.
    EXPECT_EQ(MulDiv(8, 96, 72), 11);
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(Streams, ShortReadsRaiseReadError) {
    TMemoryStream m;
    m.WriteBuffer("abc", 3);
    m.SetPosition(1);
    char buf[4];
    try {
        // From position 1 only two bytes remain, so asking for three raises EReadError instead of
        // returning a short count.
        m.ReadBuffer(buf, 3);
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message, "Stream read error");
    }
    m.SetPosition(0);
    m.ReadBuffer(buf, 3);
    EXPECT_EQ(std::string(buf, 3), "abc");
}

TEST(Streams, FileRoundTripAndOpenErrors) {
    const std::string path = testing::TempDir() + "stream.bin";
    TStringStream source("payload");
    TMemoryStream m;
    m.LoadFromStream(source);
    m.SaveToFile(path);
    TMemoryStream back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.Bytes(), m.Bytes());
    std::remove(path.c_str());
    // With the file removed, opening it for reading fails, and opening a folder fails too.
    // Creating a file under folders that do not exist raises the create error, not the open error.
    EXPECT_THROW(TFileStream(path, fm::OpenRead), EFOpenError);
    EXPECT_THROW(TFileStream(testing::TempDir(), fm::OpenRead), EFOpenError);  // a folder
    EXPECT_THROW(TFileStream(testing::TempDir() + "no/such/dir/x", fm::Create), EFCreateError);
}

}  // namespace
