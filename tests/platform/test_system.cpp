/*
 * These tests check the cp1251 code page: its conversions to and from UTF-16 and UTF-8, its
 * fallback for text it cannot hold, and its Latin and Cyrillic case mapping. On top of that code
 * page they check case-insensitive Russian collation, prefix matching that agrees with it, and the
 * choice of a collation locale from three environment-style values. The last tests check the fixed
 * classic system colours and the frame metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/os/codepage.h"
#include "platform/os/collation.h"
#include "platform/os/system_colors.h"
#include "platform/os/metrics.h"

using namespace plat;

TEST(Cp1251, EveryMappedByteRoundTripsThroughUtf16AndUtf8) {
    // Byte 0 is skipped. Byte 0x98 is expected to give the replacement character, so it cannot
    // round-trip.
    for (int c = 1; c < 256; ++c) {
        const char byte = char(c);
        const std::string one(1, byte);
        if (c == 0x98) {
            EXPECT_EQ(cp1251ToUtf16(static_cast<unsigned char>(c)), u'\uFFFD');
            continue;
        }
        char16_t u = cp1251ToUtf16(static_cast<unsigned char>(c));
        EXPECT_EQ(utf16ToCp1251(u), byte) << c;
        EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(one)), one) << c;
        EXPECT_EQ(utf16ToUtf8(cp1251ToUtf16(one)), cp1251ToUtf8(one)) << c;
    }
}

TEST(Cp1251, KnownCharactersOfTheHighHalf) {
    struct Case { unsigned char byte; char16_t u; };
    for (Case k : {Case{0x80, u'Ђ'}, {0x88, u'€'}, {0x96, u'–'}, {0xA8, u'Ё'}, {0xB8, u'ё'}, {0xB9, u'№'},
                   {0xC0, u'А'}, {0xDF, u'Я'}, {0xE0, u'а'}, {0xFF, u'я'}, {0xA5, u'Ґ'}, {0xB4, u'ґ'}}) {
        EXPECT_EQ(cp1251ToUtf16(k.byte), k.u) << int(k.byte);
    }
    EXPECT_EQ(cp1251ToUtf8(cp1251("Нарвиль 1.0")), "Нарвиль 1.0");
    // cp1251 turns the UTF-8 literal into one byte per letter: two bytes where UTF-8 used four.
    EXPECT_EQ(cp1251("Ёж").size(), 2u);
}

TEST(Cp1251, UnmappableAndInvalidInputBecomesFallback) {
    EXPECT_EQ(utf16ToCp1251(u'\u4E2D'), '?');
    // The second argument replaces the default '?' fallback.
    EXPECT_EQ(utf16ToCp1251(u'\u4E2D', '_'), '_');
    EXPECT_EQ(utf8ToCp1251("a\xE4\xB8\xAD" "b"), "a?b");     // CJK
    // A four-byte sequence gives a single fallback character, not one per byte.
    EXPECT_EQ(utf8ToCp1251("a\xF0\x9F\x98\x80" "b"), "a?b");  // outside the BMP
    EXPECT_EQ(utf8ToCp1251("a\xC3" "b"), "a?b");              // cut sequence
    // Each byte of an overlong or truncated sequence becomes its own '?', while a following valid
    // byte such as b survives.
    EXPECT_EQ(utf8ToCp1251("\xC0\xAF"), "??");                // overlong
    EXPECT_EQ(utf8ToCp1251("\xE2\x82"), "??");                // truncated at the end
    EXPECT_EQ(utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
    // The surrogate pair counts as one character and gives a single '?'.
    EXPECT_EQ(utf16ToCp1251(std::u16string(u"\U0001F600")), "?");
}

TEST(Cp1251, CaseMappingOfLatinAndCyrillic) {
    const std::string upper = cp1251("ABZЁАБЯЎЄЇІҐЂ"), lower = cp1251("abzёабяўєїіґђ");
    ASSERT_EQ(upper.size(), lower.size());
    for (std::size_t i = 0; i < upper.size(); ++i) {
        EXPECT_EQ(upperCp1251(lower[i]), upper[i]) << i;
        EXPECT_EQ(lowerCp1251(upper[i]), lower[i]) << i;
    }
    // Digits, punctuation and these signs have no case, so both mappings leave them unchanged.
    for (const char* same : {"1", "?", " ", "№", "µ"}) {
        const char c = cp1251(same)[0];
        EXPECT_EQ(upperCp1251(c), c) << same;
        EXPECT_EQ(lowerCp1251(c), c) << same;
    }
}

TEST(Collation, RussianOrderIgnoringCase) {
    std::vector<std::string> names;
    for (const char* n : {"борис", "Анна", "Вера", "анна", "ёлка", "Елена", "Жанна"}) names.push_back(cp1251(n));
    // stable_sort keeps names that compare equal in their input order, so the capitalised and
    // lower-case spellings of the same name stay as given.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return collateNoCase(a, b) < 0; });
    std::vector<std::string> utf8;
    for (auto& n : names) utf8.push_back(cp1251ToUtf8(n));
    EXPECT_EQ(utf8, (std::vector<std::string>{"Анна", "анна", "борис", "Вера", "Елена", "ёлка", "Жанна"}));

    EXPECT_EQ(collateNoCase(cp1251("АННА"), cp1251("анна")), 0);
    EXPECT_EQ(collateNoCase("Zebra", "zebra"), 0);
    // A string that is a proper prefix of another sorts first.
    EXPECT_LT(collateNoCase(cp1251("ан"), cp1251("анна")), 0);
    // Letter order wins over case: the upper-case Я still sorts after the lower-case ю.
    EXPECT_GT(collateNoCase(cp1251("Яков"), cp1251("юлия")), 0);
}

// Letters, digits, the blank and the hyphen: a prefix of them matches where the collation finds the
// same start, so "е" does not find "Ёлка" and neither case matters.
TEST(Collation, PrefixesMatchAsTheCollationComparesTheirLetters) {
    std::string typable = " -0123456789";
    for (int c = 1; c < 256; ++c)
        if (upperCp1251(char(c)) != lowerCp1251(char(c))) typable += char(c);
    // For every pair of typable characters, one being a prefix of the other must hold exactly when
    // the collation calls them equal.
    for (char a : typable)
        for (char b : typable)
            EXPECT_EQ(startsWithNoCase(std::string(1, a), std::string(1, b)),
                      collateNoCase(std::string(1, a), std::string(1, b)) == 0)
                << cp1251ToUtf8(std::string(1, a)) << " " << cp1251ToUtf8(std::string(1, b));
    EXPECT_TRUE(startsWithNoCase(cp1251("Ёлка"), cp1251("ёл")));
    EXPECT_FALSE(startsWithNoCase(cp1251("Ёлка"), cp1251("ел")));
    EXPECT_TRUE(startsWithNoCase(cp1251("Анна-Мария"), cp1251("АННА-м")));
    // A prefix longer than the string never matches.
    EXPECT_FALSE(startsWithNoCase(cp1251("Ан"), cp1251("Анн")));
    // The empty prefix matches everything.
    EXPECT_TRUE(startsWithNoCase(cp1251("Ан"), ""));
}

TEST(Collation, LocaleChoice) {
    struct Case { const char *all, *collate, *lang, *expected; };
    // The first non-empty value wins, in the order all, collate, lang. C, POSIX and C.UTF-8 fall
    // back to ru_RU, and an encoding or @ suffix is dropped. So all = C gives ru_RU even when the
    // others name a locale.
    for (Case k : {Case{nullptr, nullptr, nullptr, "ru_RU"},
                   {"", "", "", "ru_RU"},
                   {"C", "de_DE", "en_US", "ru_RU"},
                   {nullptr, nullptr, "POSIX", "ru_RU"},
                   {nullptr, nullptr, "C.UTF-8", "ru_RU"},
                   {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "de_DE"},
                   {"", nullptr, "uk_UA.UTF-8", "uk_UA"},
                   {"ru_RU.CP1251", "de_DE", nullptr, "ru_RU"},
                   {nullptr, nullptr, "be_BY@latin", "be_BY"}}) {
        EXPECT_EQ(collationLocaleFrom(k.all, k.collate, k.lang), k.expected)
            << (k.all ? k.all : "-") << " " << (k.collate ? k.collate : "-") << " " << (k.lang ? k.lang : "-");
    }
}

TEST(SystemColors, ClassicSchemeAndResolution) {
    EXPECT_EQ(sysColor(color::Window), rgb(255, 255, 255));
    EXPECT_EQ(sysColor(color::InfoBk), rgb(255, 255, 225));
    EXPECT_EQ(colorToRgb(systemColor(color::BtnFace)), sysColor(color::BtnFace));
    EXPECT_EQ(colorToRgb(rgb(1, 2, 3)), rgb(1, 2, 3));
    EXPECT_EQ(colorToRgb(kNoColor), kNoColor);
    // A system colour index with no entry resolves to 0, while kNoColor passes through unchanged.
    EXPECT_EQ(colorToRgb(systemColor(200)), 0u);  // no such system colour
}

TEST(SystemMetrics, FrameSizesAreConsistent) {
    EXPECT_EQ(systemMetric(sm::CyCaption), 19);
    EXPECT_EQ(systemMetric(sm::CxFrame), 4);
    EXPECT_GT(systemMetric(sm::CxScreen), 0);
    // A maximised window is the full-screen size plus a 4-pixel frame on each side, 8 pixels in
    // all.
    EXPECT_EQ(systemMetric(sm::CxMaximized), systemMetric(sm::CxFullScreen) + 2 * systemMetric(sm::CxFrame));
    // Indexes out of range give 0.
    EXPECT_EQ(systemMetric(-1), 0);
    EXPECT_EQ(systemMetric(1000), 0);
}
