// The packed msstyles theme: a theme description (ini text) and a list of named images, carried
// zlib-packed behind the "ZLMSSTL" magic in a theme list item or a ".theme" file. Its objects
// are made from the description on every rebuild, from the images as they were loaded, so hue
// and brightness shifts never accumulate.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/Streams.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/themes/theme_msux_ini.h"
#include "skin/themes/theme_msuxobjects.h"
#include "skin/themes/zel_theme.h"

namespace msux {
struct TPackedContent;
}

class TZelThemeMsStyles : public TZelTheme {
public:
    TZelThemeMsStyles();
    ~TZelThemeMsStyles() override;
    const TZelThemeClass& ThemeClass() const override;
    static AnsiString DisplayName();
    static TZelThemeConfig GetConfig();
    // Reads seven bytes: true exactly when they are the magic.
    static bool CanLoadFromStream(TStream& stream);

    void Assign(const TPersistent& source) override;
    // A packed theme from the stream's position. A wrong magic empties the theme and answers false;
    // damaged or inconsistent data raises EReadError (EConvertError for a bad number or colour in
    // the description) naming what was wrong, and leaves the theme empty.
    bool LoadFromStream(TStream& stream) override;
    bool SaveToStream(TStream& stream) override;
    // A ".theme" file (any case) is a packed theme; other files are not read and answer false.
    bool LoadFromFile(const AnsiString& fileName) override;
    // Writes only to a ".theme" file (any case); answers false and writes nothing otherwise.
    bool SaveToFile(const AnsiString& fileName) override;
    void Rebuild() override;

    // --- Content, for authoring tools ---
    // Changing the content forgets the saved unshifted copy; Rebuild then makes the objects from
    // the content as it is.
    // The description, lines joined by CR LF.
    AnsiString IniText() const { return ini_.Text(); }
    void SetIniText(std::string_view text);
    const TZelMemIniFile& Ini() const { return ini_; }
    // The images in stream order; each has its Name (the upper-case image key) and its
    // Transparent and AlphaBlend flags.
    const TZelBitmapList& Images() const { return images_; }
    int ImageCount() const { return images_.Count(); }
    TZelBitmap* FindImage(std::string_view name) const { return images_.FindBitmap(name); }
    void AddImage(std::unique_ptr<TZelBitmap> image);
    // The object made from the section of that name (letter case ignored), or null.
    TmsuxThemeObject* Object(std::string_view section) const;

    // --- Building ---
    void BuildColors() override;
    void BuildSysColors() override;
    void BuildFonts() override;

    // --- Windows ---
    bool IsWindowDefined(int kind, const AnsiString& object) override;
    std::optional<plat::Region> WindowRegion(int kind, const plat::Rect& windowRect, const AnsiString& object) override;
    int WindowHitTest(int kind, const TZelWindowInfo& info, const AnsiString& object, int y, int x) override;
    plat::Rect WindowClientRect(int kind, const plat::Rect& windowRect, const AnsiString& object) override;
    plat::Rect WindowCaptionRect(int kind, const TZelWindowInfo& info, const AnsiString& object) override;
    plat::Rect WindowButtonRect(int kind, const TZelWindowInfo& info, const AnsiString& object,
                                int buttonKind) override;
    void DrawWindow(int kind, TCanvas& canvas, const AnsiString& object, const TZelWindowInfo& info) override;
    void DrawWindowClient(int kind, TCanvas& canvas, const AnsiString& object, const plat::Rect& rect) override;
    void DrawWindowCaption(int kind, TCanvas& canvas, const AnsiString& object, const plat::Rect& rect,
                           const TZelWindowInfo& info) override;
    void DrawWindowButton(int kind, TCanvas& canvas, const AnsiString& object,
                          const TZelCaptionButtonInfo& info) override;

    // --- Controls ---
    bool IsButtonDefined(int kind, const AnsiString& object) override;
    bool IsButtonTransparent(int kind, const AnsiString& object) override;
    void DrawButton(int kind, TCanvas& canvas, const AnsiString& object, const TZelStateInfo& info) override;
    bool IsCheckBoxDefined(int kind, const AnsiString& object) override;
    bool IsCheckBoxTransparent(int kind, const AnsiString& object) override;
    void DrawCheckBox(int kind, TCanvas& canvas, const AnsiString& object, const TZelStateInfo& info) override;
    bool IsScrollBarDefined(int kind, const AnsiString& object) override;
    bool IsScrollBarTransparent(int kind, const AnsiString& object) override;
    void DrawScrollBarPart(int kind, TCanvas& canvas, const AnsiString& object, const TZelPartInfo& info) override;
    void DrawScrollBarTrack(int kind, TCanvas& canvas, const AnsiString& object, const TZelPartInfo& info) override;
    bool IsProgressDefined(int kind, const AnsiString& object) override;
    bool IsProgressTransparent(int kind, const AnsiString& object) override;
    void DrawProgressPart(int kind, TCanvas& canvas, const AnsiString& object, const TZelPartInfo& info) override;
    bool IsGroupBoxDefined(int kind, const AnsiString& object) override;
    bool IsGroupBoxTransparent(int kind, const AnsiString& object) override;
    void DrawGroupBox(int kind, TCanvas& canvas, const AnsiString& object, const TZelGroupInfo& info) override;
    bool IsMemoDefined(int kind, const AnsiString& object) override;
    bool IsMemoTransparent(int kind, const AnsiString& object) override;
    plat::Rect MemoClientRect(const plat::Rect& rect) override;
    void DrawMemo(int kind, TCanvas& canvas, const AnsiString& object, const TZelStateInfo& info) override;
    bool IsMenuDefined(int kind, const AnsiString& object) override;
    bool IsMenuTransparent(int kind, const AnsiString& object) override;
    plat::Rect MenuClientRect(int kind, const plat::Rect& rect) override;
    void DrawMenuBackground(int kind, TCanvas& canvas, const AnsiString& object, const plat::Rect& rect) override;
    void DrawMenuItem(int kind, TCanvas& canvas, const AnsiString& object, const TZelPartInfo& info) override;
    void DrawMenuItemGlyph(int kind, TCanvas& canvas, const AnsiString& object, const TZelGlyphInfo& glyph,
                           const TZelPartInfo& info) override;
    bool IsListBoxDefined(int kind, const AnsiString& object) override;
    void DrawListBox(int kind, TCanvas& canvas, const AnsiString& object, const plat::Rect& rect) override;
    void DrawListBoxItem(int kind, TCanvas& canvas, const AnsiString& object, const TZelStateInfo& info) override;
    void DrawListBoxItemCheck(int kind, TCanvas& canvas, const AnsiString& object, const TZelCheckInfo& check,
                              const TZelStateInfo& info) override;

    // Theme metrics read from [SysMetrics].
    int CaptionBarHeight() const { return captionBarHeight_; }
    int SmallCaptionBarHeight() const { return smallCaptionBarHeight_; }
    int BorderWidth() const { return borderWidth_; }
    int SmallBorderWidth() const { return smallBorderWidth_; }
    plat::ColorRef MenuColor() const { return menuColor_; }
    plat::ColorRef MenuBarColor() const { return menuBarColor_; }
    plat::ColorRef MenuHilightColor() const { return menuHilightColor_; }

private:
    // Reads the packed form into this theme's content (name, description, images).
    void ReadContent(TStream& stream);
    void TakeContent(msux::TPackedContent&& content);
    void ClearContent();
    // Objects, metrics, colours and fonts from the content as it is.
    void Build();
    void BuildObjects();
    // Empty: no images, or "Button.Pushbutton" without properties.
    bool IsEmpty() const;
    TmsuxThemeObject& Obj(int index) const { return *objects_[std::size_t(index)]; }
    // The frame and caption-button sizes of a window kind: caption height and border width.
    int CaptionHeightOf(int kind) const { return kind == 6 ? smallCaptionBarHeight_ : captionBarHeight_; }
    int BorderOf(int kind) const { return kind == 6 ? smallBorderWidth_ : borderWidth_; }

    TZelMemIniFile ini_;
    TZelBitmapList images_;
    // The packed theme as loaded, before any shift; empty until the first rebuild takes it.
    TMemoryStream saved_;
    std::vector<std::unique_ptr<TmsuxThemeObject>> objects_;
    int captionBarHeight_ = 25;
    int smallCaptionBarHeight_ = 17;
    int borderWidth_ = 4;
    int smallBorderWidth_ = 3;
    plat::ColorRef menuColor_ = plat::rgb(100, 100, 100);
    plat::ColorRef menuBarColor_ = plat::rgb(100, 100, 100);
    plat::ColorRef menuHilightColor_ = plat::rgb(100, 100, 100);
};
