// The keyboard the program assumes when it needs to know which key types a character: the Russian
// layout over the US one, so that a letter key is the same virtual key in both.
#pragma once

namespace plat {

struct KeyOfCharacter {
    int vk = 0;  // 0: no key of the layout types the character
    bool shift = false;
};

// The key (and Shift) that types a Windows-1251 character: Latin and Russian letters, digits, the
// blank and the hyphen.
KeyOfCharacter keyOfCharacter(char ch);

}  // namespace plat
