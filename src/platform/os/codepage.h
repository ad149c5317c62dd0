// The Windows-1251 code page: every text of the program is one byte per character.
#pragma once
#include <string>
#include <string_view>

namespace plat {

char16_t cp1251ToUtf16(unsigned char c);
char utf16ToCp1251(char16_t c, char fallback = '?');  // unmappable characters become fallback
std::u16string cp1251ToUtf16(std::string_view s);
std::string utf16ToCp1251(std::u16string_view s);
std::string cp1251ToUtf8(std::string_view s);
std::string utf8ToCp1251(std::string_view s);   // invalid or unmappable sequences become '?'
std::string utf16ToUtf8(std::u16string_view s);
std::u16string utf8ToUtf16(std::string_view s);
// A Windows-1251 literal from UTF-8 source text, e.g. cp1251("Нарвиль 1.0").
inline std::string cp1251(std::string_view utf8) { return utf8ToCp1251(utf8); }
// Upper and lower case of one Windows-1251 character (Cyrillic included).
char upperCp1251(char c);
char lowerCp1251(char c);

}  // namespace plat
