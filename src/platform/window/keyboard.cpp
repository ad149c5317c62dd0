#include "platform/window/keyboard.h"

#include "platform/os/codepage.h"
#include "platform/window/messages.h"

namespace plat {

namespace {

// The US key at the place of each letter of the Russian layout, А to Я; Ё sits on the grave accent.
constexpr char kLatinKeyOfRussian[] = "F,DULT;PBQRKVYJGHCNEA[WXIO]SM'.Z";

int virtualKeyOfLatin(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    switch (c) {
        case ' ': return vk::Space;
        case ';': return 0xBA;
        case ',': return 0xBC;
        case '-': return 0xBD;
        case '.': return 0xBE;
        case '`': return 0xC0;
        case '[': return 0xDB;
        case ']': return 0xDD;
        case '\'': return 0xDE;
        default: return 0;
    }
}

}  // namespace

KeyOfCharacter keyOfCharacter(char ch) {
    const auto code = static_cast<unsigned char>(ch);
    char latin = 0;  // the character of the US key
    if (code >= 0xC0) {
        latin = kLatinKeyOfRussian[(code - 0xC0) % 32];
    } else if (code == 0xA8 || code == 0xB8) {
        latin = '`';
    } else if (ch >= 'a' && ch <= 'z') {
        latin = char(ch - 'a' + 'A');
    } else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ' || ch == '-') {
        latin = ch;
    }
    if (!latin) return {};
    // A capital letter is typed with Shift.
    return {virtualKeyOfLatin(latin), upperCp1251(ch) == ch && lowerCp1251(ch) != ch};
}

}  // namespace plat
