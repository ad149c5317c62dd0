// Key symbols of the X server in the window layer's terms.
#pragma once

namespace plat {

// The window layer's virtual key and the Windows-1251 character (0 for none) of an X key symbol;
// `ch` is the character for a key press (control characters included), vk 0 when the key has none.
struct KeyTranslation {
    int vk = 0;
    char ch = 0;
};
// `unshifted` is the key's symbol in the first group without modifiers (it gives the virtual key, so a
// letter key means the same virtual key in every layout); `typed` is what the key typed now.
KeyTranslation translateKeySym(unsigned long unshifted, unsigned long typed);

}  // namespace plat
