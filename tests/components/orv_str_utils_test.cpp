/*
 * Checks ExtractColumn, which returns the numbered column of a line, counting from 0 at each
 * delimiter byte. Neighbouring delimiters enclose an empty column, a leading or trailing delimiter
 * adds an empty column at that end, and a negative column or one past the last gives "".
 */
#include <gtest/gtest.h>
#include "components/OrvStrUtils.h"
#include "platform/os/codepage.h"

TEST(ExtractColumn, FollowsTheColumnRule) {
    struct Case {
        const char* line;
        char delimiter;
        int column;
        const char* expected;
    };
    // In " pad ed " the leading space makes column 0 empty, so column 1 is "pad".
    const Case cases[] = {
        {"Анна 12 0", ' ', 0, "Анна"},
        {"Анна 12 0", ' ', 1, "12"},
        {"Анна 12 0", ' ', 2, "0"},
        {"Анна 12 0", ' ', 3, ""},
        {"a  b", ' ', 1, ""},
        {"a  b", ' ', 2, "b"},
        {"x/y", '/', 0, "x"},
        {"x/y", '/', 1, "y"},
        {"x/y", '/', 2, ""},
        {"whole", '/', 0, "whole"},
        {"whole", '/', 1, ""},
        {"whole", '/', -1, ""},
        {"/lead", '/', 0, ""},
        {"/lead", '/', 1, "lead"},
        {"trail/", '/', 0, "trail"},
        {"trail/", '/', 1, ""},
        {"", '/', 0, ""},
        {" pad ed ", ' ', 1, "pad"},
        {"Провайдер/Описание/3/slavic.oop", '/', 3, "slavic.oop"},
        {"a;b", ';', 1, "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtractColumn(plat::cp1251(c.line), c.delimiter, c.column), plat::cp1251(c.expected))
            << c.line << " column " << c.column;
}

TEST(ExtractColumn, DelimiterAboveAsciiIsOneExactByte) {
    // The delimiter byte matches only itself: the lower-case б stays inside column 0.
    const char be = plat::cp1251("Б")[0];
    const std::string line = plat::cp1251("АбБВБz");  // б is the same letter in the other case
    EXPECT_EQ(ExtractColumn(line, be, 0), plat::cp1251("Аб"));
    EXPECT_EQ(ExtractColumn(line, be, 1), plat::cp1251("В"));
    EXPECT_EQ(ExtractColumn(line, be, 2), "z");
}
