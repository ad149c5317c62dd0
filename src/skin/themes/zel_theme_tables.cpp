// The colour, system colour and font tables of a theme with their defaults.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "runtime/Graphics.h"
#include "skin/themes/zel_theme.h"

namespace {

// Positions here are the colour slot indexes; IndexOf matches these names without regard to case.
constexpr const char* kColorNames[TZelThemeColors::Count] = {
    "CaptionNormal", "CaptionInactive", "WindowBorder", "Window",       "Border",        "PanelNormal",
    "PanelDisabled", "ButtonNormal",    "ButtonHot",    "ButtonPressed", "ButtonFocused", "ButtonDisabled",
    "EditNormal",    "EditHot",         "EditFocused",  "EditDisabled",  "EditSelection", "Hint",
    "List",          "Tree",            "Grid",         "BarDock"};

// One default per slot, in the order of kColorNames. For example, slot 0, CaptionNormal, gets
// clBlue, slot 16, EditSelection, gets clHighlight, and slot 17, Hint, gets clInfoBk.
constexpr plat::ColorRef kColorDefaults[TZelThemeColors::Count] = {
    clBlue,    clSilver,  clGray,    clSilver,  clBlack,   clBtnFace,   clBtnFace, clBtnFace,
    clBtnFace, clBtnFace, clBtnFace, clBtnFace, clWindow,  clWindow,    clWindow,  clBtnFace,
    clHighlight, clInfoBk, clWindow, clWindow,  clWindow,  clBtnFace};

// The system colours a theme replaces; clActiveCaption appears twice, and a lookup only ever finds
// the first.
constexpr plat::ColorRef kSysColorKeys[TZelThemeSysColors::Count] = {
    clActiveBorder,  clActiveCaption,   clAppWorkSpace,    clBackground,      clBtnFace,
    clBtnHighlight,  clBtnShadow,       clBtnText,         clCaptionText,     clDefault,
    clActiveCaption, clGrayText,        clHighlight,       clHighlightText,   clInactiveBorder,
    clInactiveCaption, clInactiveCaptionText, clInfoBk,    clInfoText,        clMenu,
    clMenuText,      clScrollBar,       cl3DDkShadow,      cl3DLight,         clWindow,
    clWindowFrame};

// Positions here are the font slot indexes used by Font, ObjectFont and the defaults table.
constexpr const char* kFontNames[TZelThemeFonts::Count] = {
    "CaptionTextNormal", "CaptionTextInactive", "SmCaptionTextNormal", "SmCaptionTextInactive",
    "StaticTextNormal", "StaticTextHot", "StaticTextFocused", "StaticTextDisabled", "PanelTextNormal",
    "PanelTextDisabled", "ButtonTextNormal", "ButtonTextPressed", "ButtonTextHot", "ButtonTextFocused",
    "ButtonTextDisabled", "CheckBoxTextNormal", "CheckBoxTextPressed", "CheckBoxTextHot", "CheckBoxTextFocused",
    "CheckBoxTextDisabled", "RadioButtonTextNormal", "RadioButtonTextPressed", "RadioButtonTextHot",
    "RadioButtonTextFocused", "RadioButtonTextDisabled", "GroupBoxTextNormal", "GroupBoxTextDisabled",
    "WindowTextNormal", "WindowTextDisabled", "EditBoxTextNormal", "EditBoxTextFocused", "EditBoxTextHot",
    "EditBoxTextDisabled", "EditBoxTextSelected", "MenuItemTextNormal", "MenuItemTextSelected",
    "MenuItemTextHot", "MenuItemTextDisabled", "ToolItemTextNormal", "ToolItemTextSelected", "ToolItemTextHot",
    "ToolItemTextDisabled", "HeaderSectionTextNormal", "HeaderSectionTextPressed", "HeaderSectionTextDraggedOut",
    "HeaderSectionTextDragging", "HeaderSectionTextHot", "HeaderSectionTextUnderDrag",
    "HeaderSectionTextDisabled", "StatusPanelTextNormal", "StatusPanelTextDisabled", "TabTextInactiveNormal",
    "TabTextInactiveHot", "TabTextInactiveDisabled", "TabTextActiveNormal", "TabTextActiveHot",
    "TabTextActiveDisabled", "ListItemTextNormal", "ListItemTextHot", "ListItemTextSelected",
    "ListItemTextFocused", "ListItemTextDisabled", "PopupMenuItemTextNormal", "PopupMenuItemTextSelected",
    "PopupMenuItemTextHot", "PopupMenuItemTextDisabled"};

// A group of font slots that share one size, colour and weight; each index is a position in
// kFontNames.
struct FontDefault {
    std::initializer_list<int> indexes;
    int size;
    plat::ColorRef color;
    bool bold;
};

// Slots not listed keep a plain TFont named Tahoma. Slot 8, PanelTextNormal, is one of them. Slot
// 33, EditBoxTextSelected, is white and regular, and slot 14, ButtonTextDisabled, uses
// clBtnShadow.
const FontDefault kFontDefaults[] = {
    {{0}, 10, clWhite, true},
    {{1}, 10, clSilver, true},
    {{2}, 8, clWhite, true},
    {{3}, 8, clSilver, true},
    {{4, 5, 6, 7, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 29, 30, 31, 46}, 8, clBlack, false},
    {{14, 26, 28, 32, 37, 41, 65}, 8, clBtnShadow, false},
    {{33}, 8, clWhite, false},
};

// Exact match, ignoring case: the lengths must agree. So "border" finds slot 4, while "Borders"
// and "Bord" find nothing and give -1.
template <std::size_t N>
int indexOfName(const char* const (&names)[N], std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (name.size() == std::strlen(names[i]) && strncasecmp(names[i], name.data(), name.size()) == 0)
            return int(i);
    return -1;
}

}  // namespace

// --- Colours ---

void TZelThemeColors::Assign(const TPersistent& source) {
    // Only another colour table is copied, slot for slot; any other source goes to the base
    // Assign.
    if (const auto* other = dynamic_cast<const TZelThemeColors*>(&source))
        colors_ = other->colors_;
    else
        TPersistent::Assign(source);
}

plat::ColorRef TZelThemeColors::Color(int index) const {
    // An index outside 0..Count-1 reads as plat::kNoColor instead of failing.
    return index >= 0 && index < Count ? colors_[std::size_t(index)] : plat::kNoColor;
}

void TZelThemeColors::SetColor(int index, plat::ColorRef color) {
    // An out-of-range index is ignored.
    if (index >= 0 && index < Count) colors_[std::size_t(index)] = color;
}

// An out-of-range index gives an empty name.
const char* TZelThemeColors::ColorName(int index) { return index >= 0 && index < Count ? kColorNames[index] : ""; }

int TZelThemeColors::IndexOf(std::string_view name) { return indexOfName(kColorNames, name); }

// Overwrites every slot, discarding any colour loaded or set before.
void TZelThemeColors::SetDefaults() { std::copy(std::begin(kColorDefaults), std::end(kColorDefaults), colors_.begin()); }

// --- System colours ---

TZelThemeSysColors::TZelThemeSysColors() {
    // The starting values are the RGB values of the system colours when the object is built.
    // Restore therefore returns to those, not to a later change of the system colours.
    for (int i = 0; i < Count; ++i) initial_[std::size_t(i)] = ColorToRGB(kSysColorKeys[i]);
    values_ = initial_;
}

void TZelThemeSysColors::Assign(const TPersistent& source) {
    // Only the current values are copied; this object keeps its own starting values for Restore.
    if (const auto* other = dynamic_cast<const TZelThemeSysColors*>(&source))
        values_ = other->values_;
    else
        TPersistent::Assign(source);
}

plat::ColorRef TZelThemeSysColors::Get(plat::ColorRef systemColor) const {
    const auto* it = std::find(std::begin(kSysColorKeys), std::end(kSysColorKeys), systemColor);
    // A system colour the theme does not replace reads as plat::kNoColor.
    return it == std::end(kSysColorKeys) ? plat::kNoColor : values_[std::size_t(it - std::begin(kSysColorKeys))];
}

void TZelThemeSysColors::Set(plat::ColorRef systemColor, plat::ColorRef value) {
    const auto* it = std::find(std::begin(kSysColorKeys), std::end(kSysColorKeys), systemColor);
    // A system colour with no slot is ignored.
    if (it != std::end(kSysColorKeys)) values_[std::size_t(it - std::begin(kSysColorKeys))] = value;
}

void TZelThemeSysColors::Restore() { values_ = initial_; }

// --- Fonts ---

TZelThemeFonts::TZelThemeFonts(TZelTheme* theme) : theme_(theme), scratch_(std::make_unique<TFont>()) {
    // Every slot gets its own font, named Tahoma. Size, colour and style come only from
    // SetDefaults.
    for (int i = 0; i < Count; ++i) {
        fonts_.push_back(std::make_unique<TFont>());
        fonts_.back()->SetName("Tahoma");
    }
}

TZelThemeFonts::~TZelThemeFonts() = default;

void TZelThemeFonts::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TZelThemeFonts*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // Copies each font's settings in turn; the owning theme and the scratch font are left as they
    // are.
    for (int i = 0; i < Count; ++i) fonts_[std::size_t(i)]->Assign(*other->fonts_[std::size_t(i)]);
}

// The index is clamped, not checked, so -5 gives slot 0 and 100 gives the last slot. The colour
// accessors instead report no colour.
TFont& TZelThemeFonts::Font(int index) const { return *fonts_[std::size_t(std::clamp(index, 0, Count - 1))]; }

const char* TZelThemeFonts::FontName(int index) { return index >= 0 && index < Count ? kFontNames[index] : ""; }

int TZelThemeFonts::IndexOf(std::string_view name) { return indexOfName(kFontNames, name); }

void TZelThemeFonts::SetDefaults() {
    for (auto& font : fonts_) {
        // Each font is reset first, so a slot missing from kFontDefaults loses every earlier
        // setting except the Tahoma name.
        font->Assign(TFont());
        font->SetName("Tahoma");
    }
    for (const FontDefault& d : kFontDefaults) {
        for (int i : d.indexes) {
            // The table's indexes are used without a range check here; the highest, 65, is the
            // last name in kFontNames.
            TFont& font = *fonts_[std::size_t(i)];
            font.SetSize(d.size);
            font.SetColor(d.color);
            // The style set is replaced whole, so italic or underline from before is cleared and
            // only bold may remain.
            font.SetStyle(d.bold ? TFontStyles{TFontStyle::fsBold} : TFontStyles{});
        }
    }
}

TFont& TZelThemeFonts::ObjectFont(int index, const AnsiString& objectName) const {
    TFont& font = Font(index);
    // With no owning theme, or for the object name "default", the shared slot font itself is
    // returned.
    if (!theme_ || objectName == "default") return font;
    scratch_->Assign(font);
    theme_->AdjustObjectFont(*scratch_, index, objectName);
    // The single scratch font is reused, so the returned font is overwritten by the next
    // ObjectFont call that adjusts a font.
    return *scratch_;
}
