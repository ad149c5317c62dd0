// X key symbols turned into the window layer's virtual keys and Windows-1251 characters.
#include "platform/x11/x11_keys.h"

#include "platform/os/codepage.h"
#include "platform/window/keyboard.h"
#include "platform/window/messages.h"

#include <X11/X.h>
#include <X11/keysym.h>

namespace plat {

namespace {

// The Russian alphabet's keysyms in alphabet order (Ё apart); capitals map to U+0410.., small to U+0430...
constexpr KeySym kCyrillicCapitals[32] = {
    XK_Cyrillic_A,  XK_Cyrillic_BE,  XK_Cyrillic_VE,  XK_Cyrillic_GHE, XK_Cyrillic_DE,       XK_Cyrillic_IE,
    XK_Cyrillic_ZHE, XK_Cyrillic_ZE, XK_Cyrillic_I,   XK_Cyrillic_SHORTI, XK_Cyrillic_KA,    XK_Cyrillic_EL,
    XK_Cyrillic_EM, XK_Cyrillic_EN,  XK_Cyrillic_O,   XK_Cyrillic_PE,  XK_Cyrillic_ER,       XK_Cyrillic_ES,
    XK_Cyrillic_TE, XK_Cyrillic_U,   XK_Cyrillic_EF,  XK_Cyrillic_HA,  XK_Cyrillic_TSE,      XK_Cyrillic_CHE,
    XK_Cyrillic_SHA, XK_Cyrillic_SHCHA, XK_Cyrillic_HARDSIGN, XK_Cyrillic_YERU, XK_Cyrillic_SOFTSIGN,
    XK_Cyrillic_E,  XK_Cyrillic_YU,  XK_Cyrillic_YA};
// Index i in either table gives the code point's offset from the alphabet's first letter. For
// example, XK_Cyrillic_ve sits at index 2, so it maps to 0x0430 + 2 = U+0432.
constexpr KeySym kCyrillicSmall[32] = {
    XK_Cyrillic_a,  XK_Cyrillic_be,  XK_Cyrillic_ve,  XK_Cyrillic_ghe, XK_Cyrillic_de,       XK_Cyrillic_ie,
    XK_Cyrillic_zhe, XK_Cyrillic_ze, XK_Cyrillic_i,   XK_Cyrillic_shorti, XK_Cyrillic_ka,    XK_Cyrillic_el,
    XK_Cyrillic_em, XK_Cyrillic_en,  XK_Cyrillic_o,   XK_Cyrillic_pe,  XK_Cyrillic_er,       XK_Cyrillic_es,
    XK_Cyrillic_te, XK_Cyrillic_u,   XK_Cyrillic_ef,  XK_Cyrillic_ha,  XK_Cyrillic_tse,      XK_Cyrillic_che,
    XK_Cyrillic_sha, XK_Cyrillic_shcha, XK_Cyrillic_hardsign, XK_Cyrillic_yeru, XK_Cyrillic_softsign,
    XK_Cyrillic_e,  XK_Cyrillic_yu,  XK_Cyrillic_ya};

// One keysym paired with the UTF-16 character it stands for.
struct SymbolChar {
    KeySym sym;
    char16_t ch;
};
// The other letters of the code page's Cyrillic layouts, and signs with keysyms of their own.
constexpr SymbolChar kOtherSymbols[] = {
    {XK_Cyrillic_IO, u'Ё'},        {XK_Cyrillic_io, u'ё'},        {XK_Ukrainian_I, u'І'},
    {XK_Ukrainian_i, u'і'},        {XK_Ukrainian_YI, u'Ї'},       {XK_Ukrainian_yi, u'ї'},
    {XK_Ukrainian_IE, u'Є'},       {XK_Ukrainian_ie, u'є'},       {XK_Ukrainian_GHE_WITH_UPTURN, u'Ґ'},
    {XK_Ukrainian_ghe_with_upturn, u'ґ'}, {XK_Byelorussian_SHORTU, u'Ў'}, {XK_Byelorussian_shortu, u'ў'},
    {XK_Serbian_DJE, u'Ђ'},        {XK_Serbian_dje, u'ђ'},        {XK_Macedonia_GJE, u'Ѓ'},
    {XK_Macedonia_gje, u'ѓ'},      {XK_Cyrillic_JE, u'Ј'},        {XK_Cyrillic_je, u'ј'},
    {XK_Cyrillic_LJE, u'Љ'},       {XK_Cyrillic_lje, u'љ'},       {XK_Cyrillic_NJE, u'Њ'},
    {XK_Cyrillic_nje, u'њ'},       {XK_Serbian_TSHE, u'Ћ'},       {XK_Serbian_tshe, u'ћ'},
    {XK_Macedonia_KJE, u'Ќ'},      {XK_Macedonia_kje, u'ќ'},      {XK_Cyrillic_DZHE, u'Џ'},
    {XK_Cyrillic_dzhe, u'џ'},      {XK_Macedonia_DSE, u'Ѕ'},      {XK_Macedonia_dse, u'ѕ'},
    {XK_numerosign, u'№'},         {XK_EuroSign, u'€'},
};

// Returns 0 when the keysym names no character that is handled here.
char16_t unicodeOf(KeySym sym) {
    // Keysyms in the printable Latin-1 ranges equal their code points.
    if ((sym >= 0x20 && sym <= 0x7E) || (sym >= 0xA0 && sym <= 0xFF)) return char16_t(sym);  // Latin-1
    // Keysyms of the form 0x01xxxxxx carry a Unicode code point in their low bits. Only those
    // within the 16-bit range are taken, so 0x0100263A gives U+263A.
    if ((sym & 0xFF000000) == 0x01000000 && (sym & 0x00FFFFFF) <= 0xFFFF) return char16_t(sym & 0xFFFF);
    for (int i = 0; i < 32; ++i) {
        if (sym == kCyrillicCapitals[i]) return char16_t(0x0410 + i);
        if (sym == kCyrillicSmall[i]) return char16_t(0x0430 + i);
    }
    for (const auto& s : kOtherSymbols)
        if (s.sym == sym) return s.ch;
    return 0;
}

// A Russian letter is the key at its place in the US layout, whatever the layout in use.
int virtualKeyOfCyrillic(KeySym sym) {
    const char16_t u = unicodeOf(sym);
    // The letter counts as Russian if it is in U+0410..U+044F or is Ё/ё; Ukrainian and other
    // letters get 0 here.
    const bool russian = (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451;
    // keyOfCharacter gives the key that types the letter's Windows-1251 code, and its vk is that
    // key's virtual key.
    return russian ? keyOfCharacter(utf16ToCp1251(u)).vk : 0;
}

int virtualKeyOf(KeySym sym) {
    // Lowercase and uppercase letters share one virtual key. For example, XK_c gives 'A' + 2 =
    // 'C'.
    if (sym >= XK_a && sym <= XK_z) return int('A' + (sym - XK_a));
    // Uppercase letter and digit keysyms already equal the ASCII codes used as virtual keys.
    if (sym >= XK_A && sym <= XK_Z) return int(sym);
    if (sym >= XK_0 && sym <= XK_9) return int(sym);
    // Function keys are taken as consecutive, so XK_F5 gives vk::F1 + 4; keys from F13 on fall
    // through to the switch.
    if (sym >= XK_F1 && sym <= XK_F12) return vk::F1 + int(sym - XK_F1);
    // Keypad digits map to consecutive values from 0x60, so XK_KP_3 gives 0x63.
    if (sym >= XK_KP_0 && sym <= XK_KP_9) return 0x60 + int(sym - XK_KP_0);
    switch (sym) {
        case XK_Left: case XK_KP_Left: return vk::Left;
        case XK_Right: case XK_KP_Right: return vk::Right;
        case XK_Up: case XK_KP_Up: return vk::Up;
        case XK_Down: case XK_KP_Down: return vk::Down;
        case XK_Prior: case XK_KP_Prior: return vk::Prior;
        case XK_Next: case XK_KP_Next: return vk::Next;
        case XK_Home: case XK_KP_Home: return vk::Home;
        case XK_End: case XK_KP_End: return vk::End;
        case XK_Insert: case XK_KP_Insert: return vk::Insert;
        case XK_Delete: case XK_KP_Delete: return vk::Delete;
        case XK_Return: case XK_KP_Enter: return vk::Return;
        case XK_Escape: return vk::Escape;
        case XK_Tab: case XK_ISO_Left_Tab: return vk::Tab;
        case XK_BackSpace: return vk::Back;
        case XK_space: return vk::Space;
        case XK_Shift_L: case XK_Shift_R: return vk::Shift;
        case XK_Control_L: case XK_Control_R: return vk::Control;
        // The Alt, Meta and ISO level-3 shift keysyms all map to one virtual key, vk::Menu.
        case XK_Alt_L: case XK_Alt_R: case XK_Meta_L: case XK_Meta_R: case XK_ISO_Level3_Shift: return vk::Menu;
        // Each punctuation keysym gets its own fixed virtual-key number.
        case XK_semicolon: return 0xBA;
        case XK_equal: return 0xBB;
        case XK_comma: return 0xBC;
        case XK_minus: return 0xBD;
        case XK_period: return 0xBE;
        case XK_slash: return 0xBF;
        case XK_grave: return 0xC0;
        case XK_bracketleft: return 0xDB;
        case XK_backslash: return 0xDC;
        case XK_bracketright: return 0xDD;
        case XK_apostrophe: return 0xDE;
        // Any keysym not listed above may still be a Russian letter; otherwise the result is 0.
        default: return virtualKeyOfCyrillic(sym);
    }
}

// Keys whose character is a control code rather than a printable sign.
char controlCharOf(KeySym sym) {
    // These keysyms lie outside the ranges that unicodeOf handles, so their characters must come
    // from here.
    switch (sym) {
        case XK_Return: case XK_KP_Enter: return '\r';
        case XK_Tab: case XK_ISO_Left_Tab: return '\t';
        case XK_BackSpace: return '\b';
        case XK_Escape: return 0x1B;
        default: return 0;
    }
}

}  // namespace

KeyTranslation translateKeySym(unsigned long unshifted, unsigned long typed) {
    KeyTranslation t;
    // The key is looked up from the unshifted keysym first, so a shifted sign still reports the
    // key it sits on. The typed keysym is used only when the unshifted one maps to nothing.
    t.vk = virtualKeyOf(unshifted);
    if (!t.vk) t.vk = virtualKeyOf(typed);
    // Control keys are checked first. When neither step finds a character, t.ch is left as
    // KeyTranslation sets it.
    if (char c = controlCharOf(typed)) {
        t.ch = c;
    } else if (char16_t u = unicodeOf(typed)) {
        // The character is converted to Windows-1251 by utf16ToCp1251, which is given 0 as its
        // second argument.
        t.ch = utf16ToCp1251(u, 0);
    }
    return t;
}

}  // namespace plat
