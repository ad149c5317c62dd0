/*
 * Matches file names against masks with '*' and '?', ignoring Windows-1251 letter case.
 * matchesMask handles the trailing ".*" and "." forms before the plain glob match.
 */
#include "platform/os/wildcard.h"

#include "platform/os/codepage.h"

namespace plat {

namespace {

bool sameLetter(char a, char b) { return a == b || upperCp1251(a) == upperCp1251(b); }

// Plain glob match; backtracks only to the last '*', which is enough for '*' and '?'.
bool globMatch(std::string_view name, std::string_view mask) {
    // Example: "ab.txt" against "a*.txt". After 'a', the '*' records m=1, n=1. The mismatch of '.'
    // with 'b' retries with n=2, and the rest then match.
    std::size_t n = 0, m = 0;
    std::size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || (mask[m] != '*' && sameLetter(mask[m], name[n])))) {
            ++n, ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    // Trailing stars match nothing, so "abc" matches "abc*". An empty mask matches only an empty
    // name.
    return m == mask.size();
}

}  // namespace

bool matchesMask(std::string_view name, std::string_view mask) {
    const bool nameHasDot = name.find('.') != std::string_view::npos;
    if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" && !nameHasDot)
        return globMatch(name, mask.substr(0, mask.size() - 2));
    // A mask ending in ".." is left to the plain match.
    if (mask.size() >= 2 && mask.back() == '.' && mask[mask.size() - 2] != '.')
        return !nameHasDot && globMatch(name, mask.substr(0, mask.size() - 1));
    return globMatch(name, mask);
}

}  // namespace plat
