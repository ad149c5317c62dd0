/*
 * Returns one column of a delimited line by skipping one delimiter for each earlier column.
 */
#include "components/OrvStrUtils.h"

AnsiString ExtractColumn(std::string_view line, char delimiter, int column) {
    if (column < 0) return "";
    std::size_t start = 0;
    for (int n = 0; n < column; ++n) {
        const std::size_t next = line.find(delimiter, start);
        if (next == std::string_view::npos) return "";
        start = next + 1;
    }
    // With no closing delimiter, find gives npos, and substr then stops at the line's end.
    return AnsiString(line.substr(start, line.find(delimiter, start) - start));
}
