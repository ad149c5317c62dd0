// Case-insensitive collation of Windows-1251 texts by the user's locale (ICU).
#pragma once
#include <string>
#include <string_view>

namespace plat {

// Compares Windows-1251 texts, case ignored, by the locale of LC_ALL, LC_COLLATE or LANG (Russian when
// unset or C/POSIX); <0, 0, >0.
int collateNoCase(std::string_view a, std::string_view b);
// Whether `text` begins with `prefix`, letter case ignored, telling letters apart as collateNoCase
// does ("е" and "ё" differ). Letter by letter, so that a search through many texts stays cheap.
bool startsWithNoCase(std::string_view text, std::string_view prefix);
std::string collationLocale();  // the locale chosen, e.g. "ru_RU"
// The choice behind collationLocale(): the first set one of LC_ALL, LC_COLLATE, LANG without its
// code set ("ru_RU.UTF-8" -> "ru_RU"); "ru_RU" when none is set or it is C or POSIX.
std::string collationLocaleFrom(const char* lcAll, const char* lcCollate, const char* lang);

}  // namespace plat
