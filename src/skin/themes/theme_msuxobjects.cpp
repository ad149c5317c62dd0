// Reading a theme object from its section, and preparing its images for drawing.
#include "skin/themes/theme_msuxobjects.h"

#include "skin/themes/theme_msux_ini.h"
#include "skin/themes/theme_msux_values.h"

namespace {

// Lower-cases the value and returns the code of the first word equal to it, so the words must be
// written in lower case to match at all; anything unmatched gets the fallback. Example:
// "ImageFile" becomes "imagefile" and yields BgImageFile, while "Gradient" yields BgFill.
int keyword(const AnsiString& value, std::initializer_list<std::pair<const char*, int>> words, int fallback) {
    const AnsiString lower = LowerCase(value);
    for (const auto& [word, code] : words)
        if (lower == word) return code;
    return fallback;
}

}  // namespace

TmsuxThemeObject::TmsuxThemeObject() = default;

// A linear search in text order with case-blind comparison, so the first matching key wins. The
// returned pointer points into properties_ and stays valid only until that vector next grows.
const AnsiString* TmsuxThemeObject::Property(std::string_view key) const {
    for (const auto& [name, value] : properties_)
        if (SameText(name, key)) return &value;
    return nullptr;
}

// Each key is lower-cased once here, so SetField compares against lower-case literals only. The
// property is recorded after SetField returns, so a key whose value fails to convert is not kept.
// A key SetField does not know is still kept, and it still makes the object Defined. A conversion
// error is rethrown with the section and the key as written, for example "[Button] BorderSize:
// ...", and the images are then left unprepared.
void TmsuxThemeObject::Read(const TZelMemIniFile& ini, std::string_view section, TZelBitmapList& images) {
    Section = AnsiString(section);
    for (const auto& [key, value] : ini.SectionEntries(section)) {
        AnsiString lower = LowerCase(key);
        try {
            SetField(lower, value, images);
        } catch (const EConvertError& error) {
            throw EConvertError("[" + Section + "] " + key + ": " + error.Message);
        }
        // The description's reader gives each key once, so every key read is a new property.
        properties_.emplace_back(std::move(lower), value);
    }
    // Runs after every key so that keying sees the final TransparentColor and GlyphTransparent
    // whatever order the keys came in.
    PrepareImages();
}

// Fields with no key in the section keep their defaults. Order matters for images: any imagefile
// key forces BgType to BgImageFile through SetImage, so "BgType=none" followed by "ImageFile=x"
// ends up with BgImageFile. An unknown sizingtype gives SizeTile, even though the field's own
// default is SizeStretch. An imagelayout other than "horizontal" makes the layout vertical.
void TmsuxThemeObject::SetField(const AnsiString& key, const AnsiString& value, TZelBitmapList& images) {
    using namespace msux;
    if (key == "bgtype") BgType = keyword(value, {{"borderfill", BgBorderFill}, {"imagefile", BgImageFile}, {"none", BgNone}}, BgFill);
    else if (key == "fillcolorhint") FillColorHint = ReadColor(value);
    else if (key == "fillcolor") FillColor = ReadColor(value);
    else if (key == "textcolor") TextColor = ReadColor(value);
    else if (key == "bordercolor") BorderColor = ReadColor(value);
    else if (key == "transparentcolor") TransparentColor = ReadColor(value);
    else if (key == "transparent") Transparent = ReadBoolean(value);
    else if (key == "bordersize") BorderSize = ReadNumber(value);
    else if (key == "imageselecttype") ImageSelectType = keyword(value, {{"dpi", SelectDpi}, {"size", SelectSize}}, SelectNone);
    else if (key == "imagefile") SetImage(Image, value, images, true);
    else if (key == "imagefile1") SetImage(AltImages[0], value, images, true);
    else if (key == "imagefile2") SetImage(AltImages[1], value, images, true);
    else if (key == "imagefile3") SetImage(AltImages[2], value, images, true);
    else if (key == "imagecount") ImageCount = ReadNumber(value);
    else if (key == "imagelayout") HorizontalLayout = LowerCase(value) == "horizontal";
    else if (key == "sizingtype")
        SizingType = keyword(value, {{"tile", SizeTile}, {"stretch", SizeStretch}, {"tilevertical", SizeTileVertical},
                                     {"tilehorizontal", SizeTileHorizontal}, {"truesize", SizeTrueSize},
                                     {"bordertileclientstretch", SizeBorderTileClientStretch},
                                     {"borderstretchclienttile", SizeBorderStretchClientTile}}, SizeTile);
    else if (key == "sizingmargins") SizingMargins = ReadMargins(value);
    else if (key == "glyphtransparent") GlyphTransparent = ReadBoolean(value);
    else if (key == "glyphtype") GlyphType = keyword(value, {{"imageglyph", ImageGlyph}}, NoGlyph);
    else if (key == "glyphimagefile") SetImage(GlyphImage, value, images, false);
    else if (key == "contentalignment") ContentAlignment = keyword(value, {{"left", AlignLeft}, {"center", AlignCenter}, {"right", AlignRight}}, AlignLeft);
    else if (key == "contentmargins") ContentMargins = ReadMargins(value);
    else if (key == "captionmargins") CaptionMargins = ReadMargins(value);
    else if (key == "textshadowtype") TextShadowType = keyword(value, {{"none", ShadowNone}, {"single", ShadowSingle}, {"continuous", ShadowContinuous}}, ShadowNone);
    else if (key == "textshadowcolor") TextShadowColor = ReadColor(value);
    else if (key == "textshadowoffset") TextShadowOffset = ReadPoint(value);
}

// The path is turned into a list key, and an image not found is appended empty under that key, so
// later references to the same path share one bitmap. The link spans the whole bitmap, or is 0×0
// when the bitmap is empty. With flagsSwitchOn, the background becomes an image, and a bitmap
// already flagged transparent or alpha-blended turns on both drawing with flags and Transparent.
void TmsuxThemeObject::SetImage(TZelBitmapLink& link, const AnsiString& path, TZelBitmapList& images,
                                bool flagsSwitchOn) {
    const AnsiString key = msux::ImageKey(path);
    TZelBitmap* bitmap = images.FindBitmap(key);
    if (!bitmap) {
        // A packed theme has no module to load a missing image from: it stays empty.
        auto empty = std::make_unique<TZelBitmap>();
        empty->Name = key;
        bitmap = empty.get();
        // The list takes ownership; the link keeps only the raw pointer taken before the move.
        images.Add(std::move(empty));
    }
    link.Bitmap = bitmap;
    link.Name = key;
    link.Left = link.Top = 0;
    link.Right = bitmap->Empty() ? 0 : bitmap->Width();
    link.Bottom = bitmap->Empty() ? 0 : bitmap->Height();
    if (flagsSwitchOn) {
        BgType = msux::BgImageFile;
        if (bitmap->Transparent || bitmap->AlphaBlend) drawWithFlags_ = Transparent = true;
    }
}

// Links without a valid bitmap are skipped. The bitmap is shared through the list, so keying it
// changes it for every link to it. The flag checks run on the flags as they stand after keying. A
// transparent bitmap sets both drawWithFlags_ and Transparent, while alpha blending sets only
// drawWithFlags_.
void TmsuxThemeObject::KeyImage(TZelBitmapLink& link, bool switchesOn) {
    if (!link.IsValid()) return;
    TZelBitmap& bitmap = *link.Bitmap;
    // Images that arrive keyed (their flag stored in the packed theme) are left as they are.
    if (!bitmap.Transparent) bitmap.SetTransparentColor(ColorToPixel(TransparentColor, 255));
    if (!switchesOn) return;
    if (bitmap.Transparent) drawWithFlags_ = Transparent = true;
    if (bitmap.AlphaBlend) drawWithFlags_ = true;
}

// The main image is always keyed and may switch the flags on. The glyph is keyed only when
// GlyphTransparent is set, and it never switches them. The alternatives are always keyed but
// switch the flags only without GlyphTransparent. Example: with GlyphTransparent set, only Image
// can set drawWithFlags_.
void TmsuxThemeObject::PrepareImages() {
    KeyImage(Image, true);
    if (GlyphTransparent) KeyImage(GlyphImage, false);
    for (TZelBitmapLink& alternative : AltImages) KeyImage(alternative, !GlyphTransparent);
}
