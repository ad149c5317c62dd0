// The packed theme's content and building: loading and saving the packed form, the saved unshifted
// copy, the objects, the metrics, and the colours and fonts taken from the description.
#include "skin/themes/theme_msux.h"

#include "runtime/Graphics.h"
#include "skin/themes/theme_msux_sections.h"
#include "skin/themes/theme_msux_stream.h"
#include "skin/themes/theme_msux_values.h"

namespace {

// The description section holding the metrics, the system and menu colours, and the fonts.
constexpr const char* kSysMetrics = "SysMetrics";

// Only the extension is compared, without regard to case: "A.THEME" passes and "a.theme.bak" does
// not.
bool isThemeFile(const AnsiString& fileName) { return LowerCase(ExtractFileExt(fileName)) == ".theme"; }

// Window metrics size every frame and the buffers it is painted through; a value beyond any real
// frame would take the program down with it, so it is refused.
constexpr int kLargestMetric = 200;

// Reads one metric and checks its range, prefixing the key's place to any error, as in
// "[SysMetrics] BorderWidth: 250 is outside 0..200".
int readMetric(const TZelMemIniFile& ini, const char* key, const char* fallback) {
    const AnsiString where = AnsiString("[") + kSysMetrics + "] " + key + ": ";
    int value = 0;
    try {
        value = msux::ReadNumber(ini.ReadString(kSysMetrics, key, fallback));
    } catch (const EConvertError& error) {
        // The error is rethrown as the same type, so callers that catch conversion errors still
        // catch it.
        throw EConvertError(where + error.Message);
    }
    if (value < 0 || value > kLargestMetric)
        throw EConvertError(where + std::to_string(value) + " is outside 0.." + std::to_string(kLargestMetric));
    return value;
}

}  // namespace

// Built once at construction from an empty description, so a fresh theme has blank objects and
// metrics taken from the fallbacks.
TZelThemeMsStyles::TZelThemeMsStyles() { Build(); }

TZelThemeMsStyles::~TZelThemeMsStyles() = default;

const TZelThemeClass& TZelThemeMsStyles::ThemeClass() const { return ZelThemeClassOf<TZelThemeMsStyles>(); }

AnsiString TZelThemeMsStyles::DisplayName() { return "Microsoft msstyles"; }

TZelThemeConfig TZelThemeMsStyles::GetConfig() {
    TZelThemeConfig config;
    config.CanSave = config.CanLoad = true;
    config.Filter = DisplayName() + " (*.msstyles)|*.msstyles|" + "Zelmora themes (*.theme)|*.theme";
    config.Extension = "msstyles";
    return config;
}

// Answers from the magic alone, without reading the rest of the content.
bool TZelThemeMsStyles::CanLoadFromStream(TStream& stream) { return msux::ReadMagic(stream); }

// --- Content ---

void TZelThemeMsStyles::ClearContent() {
    // Objects point into the images: they go first.
    objects_.clear();
    ini_.Clear();
    images_.Clear();
}

// A stream without the magic is an error here, whereas LoadFromStream reports it by returning
// false.
void TZelThemeMsStyles::ReadContent(TStream& stream) {
    msux::TPackedContent content;
    if (!msux::ReadPackedTheme(stream, content, nullptr)) throw EReadError("Packed theme: the magic is missing");
    TakeContent(std::move(content));
}

void TZelThemeMsStyles::TakeContent(msux::TPackedContent&& content) {
    // Content is replaced but objects are not rebuilt, and the unshifted copy is kept; Build and
    // Rebuild take care of those.
    ClearContent();
    Name = std::move(content.Name);
    ini_.SetText(content.IniText);
    for (auto& image : content.Images) images_.Add(std::move(image));
}

void TZelThemeMsStyles::SetIniText(std::string_view text) {
    // Any change to the description discards the unshifted copy, so the next Rebuild packs the
    // current content afresh.
    ini_.SetText(text);
    saved_.Clear();
}

void TZelThemeMsStyles::AddImage(std::unique_ptr<TZelBitmap> image) {
    // A new image likewise discards the unshifted copy.
    images_.Add(std::move(image));
    saved_.Clear();
}

TmsuxThemeObject* TZelThemeMsStyles::Object(std::string_view section) const {
    // A linear search by section name that ignores case; it returns null when no object has the
    // section.
    for (const auto& object : objects_)
        if (SameText(object->Section, section)) return object.get();
    return nullptr;
}

// --- Streams and files ---

bool TZelThemeMsStyles::LoadFromStream(TStream& stream) {
    // Content and copy are both cleared first, so nothing of the old theme survives a load.
    ClearContent();
    saved_.Clear();
    try {
        msux::TPackedContent content;
        // The bytes read are kept as the unshifted copy, before any object keys or appends images.
        if (!msux::ReadPackedTheme(stream, content, &saved_)) {
            // Without the magic the theme is rebuilt empty and false is returned.
            Build();
            return false;
        }
        TakeContent(std::move(content));
        Build();
        return true;
    } catch (...) {
        // On any error the theme is emptied and rebuilt before the error continues, so the object
        // stays usable.
        ClearContent();
        saved_.Clear();
        Build();
        throw;
    }
}

bool TZelThemeMsStyles::SaveToStream(TStream& stream) {
    // Packs the current name, description and images; the images carry any hue and brightness
    // shift applied by the last build.
    msux::WritePackedTheme(stream, Name, ini_.Text(), images_);
    return true;
}

bool TZelThemeMsStyles::LoadFromFile(const AnsiString& fileName) {
    // Other files would be msstyles modules, which this platform cannot read.
    if (!isThemeFile(fileName)) return false;
    TFileStream stream(fileName, fm::OpenRead | fm::ShareDenyWrite);
    return LoadFromStream(stream);
}

bool TZelThemeMsStyles::SaveToFile(const AnsiString& fileName) {
    if (!isThemeFile(fileName)) return false;
    TFileStream stream(fileName, fm::Create);
    return SaveToStream(stream);
}

void TZelThemeMsStyles::Assign(const TPersistent& source) {
    TZelTheme::Assign(source);
    // The content is copied only from a theme of this same kind.
    const auto* other = dynamic_cast<const TZelThemeMsStyles*>(&source);
    // From any other kind of theme, only the base properties are taken.
    if (!other) return;
    // The other theme's content, packed, becomes this one's unshifted copy; the rebuild reads it.
    saved_.Clear();
    msux::WritePackedTheme(saved_, other->Name, other->ini_.Text(), other->images_);
    // Because saved_ is now non-empty, Rebuild reads the other theme's content from it.
    Rebuild();
}

// --- Building ---

void TZelThemeMsStyles::Rebuild() {
    // Every rebuild starts from the unshifted content; the first one keeps it.
    if (saved_.Size() > 0) {
        // Rereading the copy restores unshifted images and colours, so each build applies DeltaHue
        // and DeltaBrightness once rather than on top of the last shift.
        saved_.SetPosition(0);
        ReadContent(saved_);
    } else {
        // Without a copy, the content as it stands becomes the copy that later rebuilds start
        // from.
        msux::WritePackedTheme(saved_, Name, ini_.Text(), images_);
    }
    Build();
}

void TZelThemeMsStyles::Build() {
    BuildObjects();
    TZelTheme::Rebuild();
}

void TZelThemeMsStyles::BuildObjects() {
    objects_.clear();
    // All msuxsection::Count objects exist before any is read, so indexing stays valid and the
    // catch has a full list to blank.
    for (int i = 0; i < msuxsection::Count; ++i) objects_.push_back(std::make_unique<TmsuxThemeObject>());
    try {
        for (int i = 0; i < msuxsection::Count; ++i) objects_[std::size_t(i)]->Read(ini_, msuxsection::kNames[i], images_);
        // Missing metrics take these fallback texts; a stored or fallback value outside 0..200
        // throws.
        captionBarHeight_ = readMetric(ini_, "CaptionBarHeight", "25");
        smallCaptionBarHeight_ = readMetric(ini_, "SMCaptionBarHeight", "17");
        borderWidth_ = readMetric(ini_, "BorderWidth", "4");
        smallBorderWidth_ = readMetric(ini_, "SMBorderWidth", "3");
    } catch (...) {
        // Blank objects keep every operation sound while the error travels up.
        for (auto& object : objects_) object = std::make_unique<TmsuxThemeObject>();
        throw;
    }
    // With no shift, the images and colours are left exactly as read.
    if (DeltaHue == 0 && DeltaBrightness == 0) return;
    for (int i = 0; i < images_.Count(); ++i) {
        // Images are changed in place, which is why rebuilds start again from the unshifted copy.
        images_.Items(i)->ChangeHue(DeltaHue);
        images_.Items(i)->ChangeBrightness(DeltaBrightness);
    }
    const auto shift = [this](plat::ColorRef& color) {
        // kNoColor is left alone, so only colours that are set move.
        if (color != plat::kNoColor) color = ShiftColor(color, true);
    };
    for (auto& object : objects_) {
        // Objects that are not defined keep their colours.
        if (!object->Defined()) continue;
        shift(object->FillColor);
        shift(object->BorderColor);
        shift(object->TextColor);
    }
}

bool TZelThemeMsStyles::IsEmpty() const {
    // The theme is empty with no images, no objects, or no defined push button; the colour and
    // font overrides below are skipped in that case.
    return images_.Count() == 0 || objects_.empty() || !Obj(msuxsection::PushButton).Defined();
}

void TZelThemeMsStyles::BuildColors() {
    // Base colours come first; for a non-empty theme the push button and list view colours then
    // replace some of them.
    TZelTheme::BuildColors();
    if (IsEmpty()) return;
    // The push button's fill hint is used here, not its fill colour.
    Colors().SetColor(zelcolor::ButtonNormal, Obj(msuxsection::PushButton).FillColorHint);
    for (int i : {zelcolor::List, zelcolor::Tree, zelcolor::Grid, zelcolor::BarDock})
        Colors().SetColor(i, Obj(msuxsection::ListView).FillColor);
}

void TZelThemeMsStyles::BuildSysColors() {
    TZelThemeSysColors& colors = SysColors();
    // Restored first, then overridden only for a non-empty theme.
    colors.Restore();
    if (!IsEmpty()) {
        static constexpr std::pair<const char*, plat::ColorRef> kReplaced[] = {
            {"Window", clWindow}, {"BtnFace", clBtnFace}, {"Highlight", clHighlight},
            {"BtnShadow", clBtnShadow}, {"HighlightText", clHighlightText}};
        // Each key replaces one system colour, and a missing key falls back to the same fallback
        // text.
        for (const auto& [key, systemColor] : kReplaced)
            colors.Set(systemColor, msux::ReadColor(ini_.ReadString(kSysMetrics, key, "100 100 100")));
        // Every system colour, replaced or not, then passes through ShiftColor with false.
        for (int i = 0; i < TZelThemeSysColors::Count; ++i) colors.SetValue(i, ShiftColor(colors.Value(i), false));
    }
    // Menu colours are read even for an empty theme, with the same fallback, and shifted with
    // true.
    const auto menuColor = [this](const char* key) {
        return ShiftColor(msux::ReadColor(ini_.ReadString(kSysMetrics, key, "100 100 100")), true);
    };
    menuColor_ = menuColor("Menu");
    menuBarColor_ = menuColor("MenuBar");
    menuHilightColor_ = menuColor("MenuHilight");
}

void TZelThemeMsStyles::BuildFonts() {
    // An empty theme keeps the base fonts.
    TZelTheme::BuildFonts();
    if (IsEmpty()) return;
    TZelThemeFonts& fonts = Fonts();
    const msux::TFontValue caption = msux::ReadFont(ini_.ReadString(kSysMetrics, "CaptionFont", "Tahoma,10"));
    for (int i : {zelfont::CaptionTextNormal, zelfont::CaptionTextInactive}) {
        fonts.Font(i).SetName(caption.Name);
        // A size of 0 or less keeps the font's current size.
        if (caption.Size > 0) fonts.Font(i).SetSize(caption.Size);
    }
    fonts.Font(zelfont::CaptionTextNormal)
        .SetColor(msux::ReadColor(ini_.ReadString(kSysMetrics, "CaptionText", "255 255 255")));
    fonts.Font(zelfont::CaptionTextInactive)
        .SetColor(msux::ReadColor(ini_.ReadString(kSysMetrics, "InactiveCaptionText", "255 255 255")));
    // One highlight text colour serves both selected and hot items, on the bar and in popups.
    const plat::ColorRef highlightText = msux::ReadColor(ini_.ReadString(kSysMetrics, "HighlightText", "100 100 100"));
    for (int i : {zelfont::MenuItemTextSelected, zelfont::MenuItemTextHot, zelfont::PopupMenuItemTextSelected,
                  zelfont::PopupMenuItemTextHot})
        fonts.Font(i).SetColor(highlightText);
    // The message box font dresses the button texts; the menu and status fonts are not used.
    const msux::TFontValue message = msux::ReadFont(ini_.ReadString(kSysMetrics, "MsgBoxFont", "Tahoma, 8"));
    // The style is assembled from the parsed flags, starting from no style.
    TFontStyles style;
    if (message.Bold) style.Include(TFontStyle::fsBold);
    if (message.Italic) style.Include(TFontStyle::fsItalic);
    if (message.Underline) style.Include(TFontStyle::fsUnderline);
    if (message.StrikeOut) style.Include(TFontStyle::fsStrikeOut);
    // Every button state takes the message box font and the push button's text colour; the
    // disabled state gets its own colour afterwards.
    for (int i : {zelfont::ButtonTextNormal, zelfont::ButtonTextHot, zelfont::ButtonTextPressed,
                  zelfont::ButtonTextFocused, zelfont::ButtonTextDisabled}) {
        TFont& font = fonts.Font(i);
        font.SetName(message.Name);
        if (message.Size > 0) font.SetSize(message.Size);
        font.SetStyle(style);
        font.SetColor(Obj(msuxsection::PushButton).TextColor);
    }
    fonts.Font(zelfont::ButtonTextDisabled).SetColor(Obj(msuxsection::PushButtonDisabled).TextColor);
}
