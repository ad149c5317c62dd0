// The theme interface: what skinned windows and controls ask when they draw. A theme holds named
// colours, replacement system colours and fonts, and answers a fixed set of drawing operations;
// this base class gives each operation a plain look of its own.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/draw/region.h"
#include "platform/types.h"
#include "runtime/Classes.h"
#include "runtime/Streams.h"
#include "skin/bitmap/zel_bitmap.h"

class TCanvas;
class TFont;
class TZelTheme;

// The context a theme operation draws on: the canvas's, or one that draws nothing when the canvas
// has none (the canvas of an empty skin bitmap).
plat::Dc& ZelCanvasDc(TCanvas& canvas);

// The null rectangle: no clip, no bounds.
constexpr plat::Rect kZelNullRect{-1, -1, -1, -1};

// --- Records handed to the drawing operations ---

namespace zeltext {
// Alignment codes: rows top, centre, bottom within columns left, centre, right.
constexpr std::uint8_t TopLeft = 0, CenterLeft = 1, BottomLeft = 2, TopCenter = 3, Center = 4, BottomCenter = 5,
                       TopRight = 6, CenterRight = 7, BottomRight = 8;
// Flags.
constexpr std::uint8_t RightToLeft = 2, NoPrefix = 4, WordBreak = 8, SingleLine = 16;
// Orientation.
constexpr std::uint8_t Horizontal = 0, TurnedClockwise = 1, TurnedCounterClockwise = 2;
}  // namespace zeltext

struct TZelTextInfo {
    plat::Rect Rect;
    WideString Text;
    std::uint8_t Alignment = zeltext::TopLeft;
    std::uint8_t Flags = 0;
    std::uint8_t Orientation = zeltext::Horizontal;
};
// A text info from the platform's text-drawing flags.
TZelTextInfo MakeTextInfo(const plat::Rect& rect, const WideString& text, unsigned drawTextFlags);

// Caption button kinds (bit numbers of TZelWindowInfo::Buttons).
namespace zelbutton {
constexpr int SysMenu = 0, Close = 1, Help = 2, Minimize = 3, RestoreFromMin = 4, Maximize = 5, RestoreFromMax = 6,
              RollUp = 7, RollDown = 8, Tray = 9, Count = 13;
// Button groups in the order they take slots from the right end of a caption; a state pair shares
// its slot.
inline constexpr std::uint16_t Slots[] = {
    1u << Close,
    (1u << Maximize) | (1u << RestoreFromMax),
    (1u << Minimize) | (1u << RestoreFromMin),
    1u << Help,
    (1u << RollUp) | (1u << RollDown),
    1u << Tray,
};
}  // namespace zelbutton

// Part and state numbers of the other operations, named once for the controls that ask and the
// themes that draw. Each family keeps its own order: the numbers are the theme interface's.
namespace zelscroll {
// DrawScrollBarPart parts.
constexpr std::uint8_t UpArrow = 0, DownArrow = 1, LeftArrow = 4, RightArrow = 5, HorizontalThumb = 8,
                       VerticalThumb = 9;
// DrawScrollBarTrack parts.
constexpr std::uint8_t VerticalTrack = 0, HorizontalTrack = 1;
constexpr std::uint8_t Normal = 0, Pressed = 1, Hot = 2, Disabled = 3;
}  // namespace zelscroll

namespace zelprogress {
// DrawProgressPart parts: the track, then the fill in chunks or smooth, by orientation.
constexpr std::uint8_t VerticalTrack = 0, HorizontalTrack = 1, VerticalChunks = 2, HorizontalChunks = 3,
                       VerticalSmooth = 4, HorizontalSmooth = 5;
}  // namespace zelprogress

namespace zelmemo {
// DrawMemo states.
constexpr std::uint8_t Normal = 0, Hot = 1, Focused = 2, Disabled = 3, ReadOnly = 4, Selected = 5;
}  // namespace zelmemo

namespace zelmenu {
// Menu kinds of the menu operations.
constexpr int Bar = 0, Popup = 1;
// DrawMenuItem parts: an item, a separator, the scroll arrows of a tall popup, the buttons of a
// maximized child window on the bar.
constexpr std::uint8_t Item = 0, Separator = 1, ScrollUp = 3, ScrollDown = 4, ChildMinimize = 7,
                       ChildRestore = 8, ChildClose = 9;
// Item states.
constexpr std::uint8_t Normal = 0, Hot = 1, Selected = 2, Disabled = 3;
// DrawMenuItemGlyph kinds.
constexpr std::uint8_t CheckGlyph = 0, RadioGlyph = 1, ArrowGlyph = 2, ImageGlyph = 3, PlainImageGlyph = 4;
}  // namespace zelmenu

struct TZelWindowInfo {
    plat::Rect Rect;
    std::uint8_t Active = 0;
    std::uint16_t Buttons = 0;  // bit n: caption button kind n is present
    plat::Rect Margin;
    WideString Caption;
    bool DisabledNCArea = false;
};

struct TZelStateInfo {
    plat::Rect Rect;
    std::uint8_t State = 0;
};

struct TZelPartInfo {
    plat::Rect Rect;
    std::uint8_t Part = 0;
    std::uint8_t State = 0;
};

struct TZelGroupInfo {
    plat::Rect Rect;
    plat::Rect EraseRect;
    std::uint8_t DrawState = 0;
};

struct TZelCaptionButtonInfo {
    plat::Rect Rect;
    std::uint8_t Kind = 0;
    std::uint8_t State = 0;  // 0 normal, 1 hot, 2 pressed, 3 inactive
    TZelBitmap* Glyph = nullptr;
};

struct TZelGlyphInfo {
    plat::Rect Rect;
    TZelBitmap* Glyph = nullptr;
    std::uint8_t Alignment = zeltext::Center;
    std::uint8_t GlyphKind = 0;  // menu glyphs: 0 check, 1 radio, 2 submenu arrow, 3 relief image, 4 image
};

struct TZelSizeGripInfo {
    plat::Rect Rect;
    bool Sizeable = false;
};

struct TZelCheckInfo {
    plat::Rect Rect;
    TZelBitmap* Glyph = nullptr;
    std::uint8_t CheckState = 0;  // 0 checked, 1 unchecked, 2 grayed, 3 glyph
};

struct TZelThemeConfig {
    bool BuiltIn = false;
    bool CanSave = false;
    bool CanLoad = false;
    AnsiString Filter;
    AnsiString Extension;
};

// --- Tables of a theme ---

class TZelThemeColors : public TPersistent {
public:
    static constexpr int Count = 22;
    void Assign(const TPersistent& source) override;
    plat::ColorRef Color(int index) const;  // kNoColor outside the table
    void SetColor(int index, plat::ColorRef color);
    static const char* ColorName(int index);
    static int IndexOf(std::string_view name);  // -1 when unknown
    void SetDefaults();

private:
    std::array<plat::ColorRef, Count> colors_{};
};

// Index of the named colours.
namespace zelcolor {
constexpr int CaptionNormal = 0, CaptionInactive = 1, WindowBorder = 2, Window = 3, Border = 4, PanelNormal = 5,
              PanelDisabled = 6, ButtonNormal = 7, ButtonHot = 8, ButtonPressed = 9, ButtonFocused = 10,
              ButtonDisabled = 11, EditNormal = 12, EditHot = 13, EditFocused = 14, EditDisabled = 15,
              EditSelection = 16, Hint = 17, List = 18, Tree = 19, Grid = 20, BarDock = 21;
}  // namespace zelcolor

class TZelThemeSysColors : public TPersistent {
public:
    static constexpr int Count = 26;
    TZelThemeSysColors();
    void Assign(const TPersistent& source) override;
    // The replacement of a system colour value (clBtnFace...); kNoColor when it is not in the table.
    plat::ColorRef Get(plat::ColorRef systemColor) const;
    void Set(plat::ColorRef systemColor, plat::ColorRef value);
    plat::ColorRef Value(int index) const { return values_[std::size_t(index)]; }
    void SetValue(int index, plat::ColorRef value) { values_[std::size_t(index)] = value; }
    // Back to the platform's values read when the table was made.
    void Restore();

private:
    std::array<plat::ColorRef, Count> initial_{};
    std::array<plat::ColorRef, Count> values_{};
};

class TZelThemeFonts : public TPersistent {
public:
    static constexpr int Count = 66;
    explicit TZelThemeFonts(TZelTheme* theme);
    ~TZelThemeFonts() override;
    void Assign(const TPersistent& source) override;
    TFont& Font(int index) const;  // index clamped to the table
    static const char* FontName(int index);
    static int IndexOf(std::string_view name);  // -1 when unknown
    void SetDefaults();
    // Font i for an object: font i itself for "default" (or without a theme), else the scratch font
    // made from font i and adjusted by the theme for that object.
    TFont& ObjectFont(int index, const AnsiString& objectName) const;

private:
    TZelTheme* theme_;
    std::vector<std::unique_ptr<TFont>> fonts_;
    std::unique_ptr<TFont> scratch_;
};

// Index of the fonts used by the skinned controls of this system.
namespace zelfont {
constexpr int CaptionTextNormal = 0, CaptionTextInactive = 1, StaticTextNormal = 4, StaticTextHot = 5,
              StaticTextDisabled = 7, ButtonTextNormal = 10, ButtonTextPressed = 11, ButtonTextHot = 12,
              ButtonTextFocused = 13, ButtonTextDisabled = 14, GroupBoxTextNormal = 25, GroupBoxTextDisabled = 26,
              EditBoxTextNormal = 29, EditBoxTextDisabled = 32, EditBoxTextSelected = 33, MenuItemTextNormal = 34,
              MenuItemTextSelected = 35, MenuItemTextHot = 36, MenuItemTextDisabled = 37,
              ListItemTextNormal = 57, ListItemTextHot = 58, ListItemTextSelected = 59, ListItemTextFocused = 60,
              ListItemTextDisabled = 61, PopupMenuItemTextNormal = 62, PopupMenuItemTextSelected = 63,
              PopupMenuItemTextHot = 64, PopupMenuItemTextDisabled = 65;
}  // namespace zelfont

// --- Theme classes ---

// What is known of a theme class without an instance.
struct TZelThemeClass {
    const char* Name;
    AnsiString (*DisplayName)();
    TZelThemeConfig (*GetConfig)();
    bool (*CanLoadFromStream)(TStream& stream);
    std::unique_ptr<TZelTheme> (*Create)();
};

template <class T>
const TZelThemeClass& ZelThemeClassOf() {
    static const TZelThemeClass info{ClassNameOf(typeid(T)), &T::DisplayName, &T::GetConfig, &T::CanLoadFromStream,
                                     []() -> std::unique_ptr<TZelTheme> { return std::make_unique<T>(); }};
    return info;
}

class TZelTheme : public TPersistent {
public:
    TZelTheme();
    ~TZelTheme() override;
    TZelTheme(const TZelTheme&) = delete;
    TZelTheme& operator=(const TZelTheme&) = delete;
    virtual const TZelThemeClass& ThemeClass() const;

    void Assign(const TPersistent& source) override;

    TZelThemeColors& Colors() { return colors_; }
    TZelThemeFonts& Fonts() { return *fonts_; }
    TZelThemeSysColors& SysColors() { return sysColors_; }
    int DeltaHue = 0;
    int DeltaBrightness = 0;
    AnsiString Name = "Default theme";
    std::array<std::uint8_t, 2> Options{};
    // The file the theme was loaded from, when it came from one.
    AnsiString FileName;

    // A colour of the theme: a system colour value through the replacement table, others as they are.
    plat::ColorRef Color(plat::ColorRef color) const;

    // --- Building ---
    virtual void BuildColors();
    virtual void BuildSysColors();
    virtual void BuildFonts();
    virtual void AdjustObjectFont(TFont& font, int fontIndex, const AnsiString& objectName);
    static AnsiString DisplayName();
    static TZelThemeConfig GetConfig();
    static bool CanLoadFromStream(TStream& stream);
    virtual bool LoadFromStream(TStream& stream);
    virtual bool SaveToStream(TStream& stream);
    virtual bool LoadFromFile(const AnsiString& fileName);
    virtual bool SaveToFile(const AnsiString& fileName);
    virtual void Rebuild();

    // --- Text ---
    virtual void DrawText(plat::Dc& dc, const TZelTextInfo& info);

    // --- Windows ---
    virtual bool IsWindowDefined(int kind, const AnsiString& object);
    virtual std::optional<plat::Region> WindowRegion(int kind, const plat::Rect& windowRect, const AnsiString& object);
    virtual int WindowHitTest(int kind, const TZelWindowInfo& info, const AnsiString& object, int y, int x);
    virtual plat::Rect WindowClientRect(int kind, const plat::Rect& windowRect, const AnsiString& object);
    virtual plat::Rect WindowCaptionRect(int kind, const TZelWindowInfo& info, const AnsiString& object);
    virtual plat::Rect WindowButtonRect(int kind, const TZelWindowInfo& info, const AnsiString& object,
                                        int buttonKind);
    virtual void DrawWindow(int kind, TCanvas& canvas, const AnsiString& object, const TZelWindowInfo& info);
    virtual void DrawWindowClient(int kind, TCanvas& canvas, const AnsiString& object, const plat::Rect& rect);
    virtual void DrawWindowCaption(int kind, TCanvas& canvas, const AnsiString& object, const plat::Rect& rect,
                                   const TZelWindowInfo& info);
    virtual void DrawWindowButton(int kind, TCanvas& canvas, const AnsiString& object,
                                  const TZelCaptionButtonInfo& info);
    virtual void DrawWindowSizeGrip(int kind, TCanvas& canvas, const AnsiString& object,
                                    const TZelSizeGripInfo& info);

    // --- Labels ---
    virtual bool IsLabelDefined(int kind, const AnsiString& object);
    virtual bool IsLabelTransparent(int kind, const AnsiString& object);
    virtual void DrawLabelText(int kind, plat::Dc& dc, const AnsiString& object, const TZelTextInfo& text, int state);

    // --- Buttons ---
    virtual bool IsButtonDefined(int kind, const AnsiString& object);
    virtual bool IsButtonTransparent(int kind, const AnsiString& object);
    virtual void DrawButton(int kind, TCanvas& canvas, const AnsiString& object, const TZelStateInfo& info);
    virtual void DrawButtonText(int kind, plat::Dc& dc, const AnsiString& object, const TZelTextInfo& text,
                                const TZelStateInfo& info);
    virtual void DrawButtonGlyph(int kind, TCanvas& canvas, const AnsiString& object, const TZelGlyphInfo& glyph,
                                 const TZelStateInfo& info);

    // --- Check boxes and radio buttons ---
    virtual bool IsCheckBoxDefined(int kind, const AnsiString& object);
    virtual bool IsCheckBoxTransparent(int kind, const AnsiString& object);
    virtual void DrawCheckBox(int kind, TCanvas& canvas, const AnsiString& object, const TZelStateInfo& info);
    virtual void DrawCheckBoxText(int kind, plat::Dc& dc, const AnsiString& object, const TZelTextInfo& text,
                                  const TZelStateInfo& info);
    virtual plat::Size CheckBoxSize(int kind, const AnsiString& object);

    // --- Scroll bars ---
    virtual bool IsScrollBarDefined(int kind, const AnsiString& object);
    virtual bool IsScrollBarTransparent(int kind, const AnsiString& object);
    virtual void DrawScrollBarPart(int kind, TCanvas& canvas, const AnsiString& object, const TZelPartInfo& info);
    virtual void DrawScrollBarTrack(int kind, TCanvas& canvas, const AnsiString& object, const TZelPartInfo& info);

    // --- Progress bars ---
    virtual bool IsProgressDefined(int kind, const AnsiString& object);
    virtual bool IsProgressTransparent(int kind, const AnsiString& object);
    virtual plat::Rect ProgressClientRect(const plat::Rect& rect);
    virtual void DrawProgressPart(int kind, TCanvas& canvas, const AnsiString& object, const TZelPartInfo& info);

    // --- Group boxes ---
    virtual bool IsGroupBoxDefined(int kind, const AnsiString& object);
    virtual bool IsGroupBoxTransparent(int kind, const AnsiString& object);
    virtual plat::Rect GroupBoxClientRect(const TZelGroupInfo& info);
    virtual void DrawGroupBox(int kind, TCanvas& canvas, const AnsiString& object, const TZelGroupInfo& info);
    virtual void DrawGroupBoxText(int kind, plat::Dc& dc, const AnsiString& object, const TZelTextInfo& text,
                                  const TZelGroupInfo& info);

    // --- Memos ---
    virtual bool IsMemoDefined(int kind, const AnsiString& object);
    virtual bool IsMemoTransparent(int kind, const AnsiString& object);
    virtual plat::Rect MemoClientRect(const plat::Rect& rect);
    virtual void DrawMemo(int kind, TCanvas& canvas, const AnsiString& object, const TZelStateInfo& info);

    // --- Menus ---
    virtual bool IsMenuDefined(int kind, const AnsiString& object);
    virtual bool IsMenuTransparent(int kind, const AnsiString& object);
    virtual plat::Rect MenuClientRect(int kind, const plat::Rect& rect);
    virtual void DrawMenuBackground(int kind, TCanvas& canvas, const AnsiString& object, const plat::Rect& rect);
    virtual void DrawMenuItem(int kind, TCanvas& canvas, const AnsiString& object, const TZelPartInfo& info);
    virtual void DrawMenuItemText(int kind, plat::Dc& dc, const AnsiString& object, const TZelTextInfo& text,
                                  const TZelPartInfo& info);
    virtual void DrawMenuItemGlyph(int kind, TCanvas& canvas, const AnsiString& object, const TZelGlyphInfo& glyph,
                                   const TZelPartInfo& info);

    // --- List boxes ---
    virtual bool IsListBoxDefined(int kind, const AnsiString& object);
    virtual bool IsListBoxTransparent(int kind, const AnsiString& object);
    virtual plat::Rect ListBoxClientRect(int kind, const plat::Rect& rect, const AnsiString& object);
    virtual void DrawListBox(int kind, TCanvas& canvas, const AnsiString& object, const plat::Rect& rect);
    virtual void DrawListBoxItem(int kind, TCanvas& canvas, const AnsiString& object, const TZelStateInfo& info);
    virtual void DrawListBoxItemText(int kind, plat::Dc& dc, const AnsiString& object, const TZelTextInfo& text,
                                     const TZelStateInfo& info);
    virtual void DrawListBoxItemCheck(int kind, TCanvas& canvas, const AnsiString& object,
                                      const TZelCheckInfo& check, const TZelStateInfo& info);

    // --- Objects ---
    virtual plat::Rect ObjectBounds(const AnsiString& object);
    virtual plat::ColorRef ObjectColor(const AnsiString& object);

    // Draws a frame-control glyph of the platform with only its black strokes, in colour.
    static void DrawColoredFrameControl(plat::Dc& dc, const plat::Rect& rect, plat::FrameControl kind,
                                        unsigned state, plat::ColorRef color);

protected:
    // Shifts a colour by the theme's hue and brightness deltas (each skipped when 0, unless forced).
    plat::ColorRef ShiftColor(plat::ColorRef color, bool always) const;

private:
    TZelThemeColors colors_;
    std::unique_ptr<TZelThemeFonts> fonts_;
    TZelThemeSysColors sysColors_;
};

// A component that supplies a theme of its own to the controls that name it.
class TZelCustomThemeLink : public TComponent {
public:
    using TComponent::TComponent;
    virtual TZelTheme* Theme() const = 0;
};

// The answer of the lookup rule: the theme to draw with and the object name that it knows.
struct TZelThemeChoice {
    TZelTheme* Theme = nullptr;
    AnsiString Object;
    explicit operator bool() const { return Theme != nullptr; }
};

// Asks whether a control's object is defined: the link's theme alone when it has one, else the
// current theme with the object name and then with "default". Empty when nothing answers yes.
template <class Test>
TZelThemeChoice IsObjectDefined(const TZelCustomThemeLink* link, const AnsiString& object, Test&& test);
// The theme a control draws with: its link's theme, else the current theme (may be null).
TZelTheme* ThemeOf(const TZelCustomThemeLink* link);
// The current theme of the process (owned by the theme manager), or null.
TZelTheme* CurrentTheme();

template <class Test>
TZelThemeChoice IsObjectDefined(const TZelCustomThemeLink* link, const AnsiString& object, Test&& test) {
    if (link && link->Theme()) {
        TZelTheme* theme = link->Theme();
        return test(*theme, object) ? TZelThemeChoice{theme, object} : TZelThemeChoice{};
    }
    TZelTheme* theme = CurrentTheme();
    if (!theme) return {};
    if (test(*theme, object)) return {theme, object};
    if (test(*theme, AnsiString("default"))) return {theme, "default"};
    return {};
}
