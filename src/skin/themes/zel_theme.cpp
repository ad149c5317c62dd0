// The base theme: building its tables and the plain look of every operation.
#include "skin/themes/zel_theme.h"

#include "runtime/Graphics.h"

using plat::Rect;

plat::Dc& ZelCanvasDc(TCanvas& canvas) {
    // One function-local static context is shared by every caller whose canvas has no handle.
    static plat::Dc nowhere;
    return canvas.Handle() ? *canvas.Handle() : nowhere;
}

namespace {

// Lighter and darker shades of a colour for one-pixel bevels.
plat::ColorRef shade(plat::ColorRef rgb, int delta) { return PixelToColor(BrightnessShift(ColorToPixel(rgb, 255), delta)); }

void bevel(plat::Dc& dc, const Rect& r, plat::ColorRef face, bool pressed) {
    // Both shades come from the face colour: 48 brighter and 64 darker.
    const plat::ColorRef light = shade(face, 48), dark = shade(face, -64);
    // A pressed bevel swaps the two shades, so the face looks sunken instead of raised.
    const plat::ColorRef topLeft = pressed ? dark : light, bottomRight = pressed ? light : dark;
    // The top and left strips are drawn first, so the bottom and right strips overwrite the
    // top-right and bottom-left corner pixels.
    dc.fillRect({r.left, r.top, r.right, r.top + 1}, topLeft);
    dc.fillRect({r.left, r.top, r.left + 1, r.bottom}, topLeft);
    dc.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    dc.fillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

void filledOutline(plat::Dc& dc, const Rect& r, plat::ColorRef fill, plat::ColorRef outline) {
    dc.fillRect(r, fill);
    dc.frameRect(r, outline);
}

// A triangle pointing up or down, centred in r.
void triangle(plat::Dc& dc, const Rect& r, bool up, plat::ColorRef color) {
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // Integer sizes. A 16x12 rect gives half = 12/4 = 3: a base 6 wide and a tip 1 row from the
    // centre, so base and tip are 2 rows apart. With half = 1, half/2 is 0 and tip and base fall
    // on the same row.
    const int half = std::max(1, std::min(r.width(), r.height()) / 4);
    const int tip = up ? cy - half / 2 : cy + half / 2, base = up ? cy + half / 2 : cy - half / 2;
    dc.setPen({plat::PenStyle::Solid, 1, color});
    dc.setBrush({plat::BrushStyle::Solid, color});
    dc.polygon({{cx - half, base}, {cx + half, base}, {cx, tip}});
}

// The width in pixels of one caption button slot, counted from either end of the caption.
constexpr int kButtonSlotWidth = 22;

}  // namespace

// fonts_ gets a pointer back to this theme before the body runs. The qualified Rebuild call builds
// the base tables.
TZelTheme::TZelTheme() : fonts_(std::make_unique<TZelThemeFonts>(this)) { TZelTheme::Rebuild(); }

TZelTheme::~TZelTheme() = default;

const TZelThemeClass& TZelTheme::ThemeClass() const { return ZelThemeClassOf<TZelTheme>(); }

void TZelTheme::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TZelTheme*>(&source);
    if (!other) {
        // Sources that are not themes go to the base class's Assign.
        TPersistent::Assign(source);
        return;
    }
    // Only the name, the three tables and Options are copied; DeltaHue, DeltaBrightness and
    // FileName keep this theme's values.
    Name = other->Name;
    colors_.Assign(other->colors_);
    sysColors_.Assign(other->sysColors_);
    fonts_->Assign(*other->fonts_);
    Options = other->Options;
}

plat::ColorRef TZelTheme::Color(plat::ColorRef color) const {
    // Plain RGB values come back unchanged.
    if (!plat::isSystemColor(color)) return color;
    const plat::ColorRef replaced = sysColors_.Get(color);
    // A system colour that is not in the replacement table is converted by the platform to its
    // current RGB value.
    return replaced == plat::kNoColor ? plat::colorToRgb(color) : replaced;
}

plat::ColorRef TZelTheme::ShiftColor(plat::ColorRef color, bool always) const {
    // Hue is shifted before brightness. Each step converts to a pixel with alpha 255 and back.
    // With always false and both deltas at 0 the colour is returned untouched, so system colour
    // values survive for Color to resolve later.
    if (always || DeltaHue != 0) color = PixelToColor(HueShift(ColorToPixel(color, 255), DeltaHue));
    if (always || DeltaBrightness != 0) color = PixelToColor(BrightnessShift(ColorToPixel(color, 255), DeltaBrightness));
    return color;
}

// --- Building ---

void TZelTheme::BuildColors() {
    // Resetting to the defaults before shifting keeps repeated rebuilds from adding the deltas
    // more than once.
    colors_.SetDefaults();
    for (int i = 0; i < TZelThemeColors::Count; ++i) colors_.SetColor(i, ShiftColor(colors_.Color(i), false));
}

void TZelTheme::BuildSysColors() {
    // Restore goes back to the values read when the table was made, so each build shifts from the
    // same starting point.
    sysColors_.Restore();
    for (int i = 0; i < TZelThemeSysColors::Count; ++i) sysColors_.SetValue(i, ShiftColor(sysColors_.Value(i), false));
}

void TZelTheme::BuildFonts() {
    fonts_->SetDefaults();
    // Font colours always pass both steps, so they end up as plain RGB values.
    for (int i = 0; i < TZelThemeFonts::Count; ++i) {
        TFont& font = fonts_->Font(i);
        font.SetColor(ShiftColor(font.Color(), true));
    }
}

void TZelTheme::AdjustObjectFont(TFont& font, int fontIndex, const AnsiString& objectName) {
    (void)objectName;
    // The object name is ignored here: the target font becomes a copy of table font fontIndex.
    font.Assign(fonts_->Font(fontIndex));
}

AnsiString TZelTheme::DisplayName() { return "Default"; }
TZelThemeConfig TZelTheme::GetConfig() { return {}; }
bool TZelTheme::CanLoadFromStream(TStream&) { return false; }
bool TZelTheme::LoadFromStream(TStream&) { return false; }
bool TZelTheme::SaveToStream(TStream&) { return false; }
bool TZelTheme::LoadFromFile(const AnsiString&) { return false; }
bool TZelTheme::SaveToFile(const AnsiString&) { return false; }

void TZelTheme::Rebuild() {
    // Each step resets its own table before shifting. After DeltaHue or DeltaBrightness changes,
    // call Rebuild so the new deltas reach all three tables.
    BuildColors();
    BuildSysColors();
    BuildFonts();
}

// --- Windows ---

bool TZelTheme::IsWindowDefined(int, const AnsiString&) { return false; }

std::optional<plat::Region> TZelTheme::WindowRegion(int, const Rect&, const AnsiString&) { return std::nullopt; }

int TZelTheme::WindowHitTest(int kind, const TZelWindowInfo& info, const AnsiString&, int y, int x) {
    // Only window kinds 0, 1, 2 and 6 are hit-tested; every other kind and any point outside the
    // window give 0.
    if (kind != 0 && kind != 1 && kind != 2 && kind != 6) return 0;
    const plat::Point p{x, y};
    const Rect& window = info.Rect;
    if (!window.contains(p)) return 0;
    // The client, caption and button rects are computed for the object "default", not for the
    // object passed in.
    const Rect client = WindowClientRect(kind, window, "default");
    // Note the argument order: y comes before x. With a window {0,0,200,100} the client is
    // {4,22,196,96}. The point (2,50) is only left of it and gives 2; the point (198,98) is right
    // of and below it and gives 10.
    const bool left = x < client.left, right = x >= client.right, top = y < client.top, bottom = y >= client.bottom;
    int code = 0;
    if (left && top) code = 7;
    else if (right && top) code = 8;
    else if (left && bottom) code = 9;
    else if (right && bottom) code = 10;
    else if (left) code = 2;
    else if (top) code = 3;
    else if (right) code = 4;
    else if (bottom) code = 5;
    // The caption test overrides any border code. The point (100,10) is above the client, but it
    // lies in the caption {4,3,196,22}, so it gives 1.
    if (WindowCaptionRect(kind, info, "default").contains(p)) code = 1;
    // Indexed by button kind. Each restore kind shares the code of its minimize or maximize
    // partner, RollUp and RollDown share 15, and kinds 10 to 12 give 0. The first button in kind
    // order whose rect holds the point decides.
    static constexpr int kButtonCodes[zelbutton::Count] = {17, 11, 12, 13, 13, 14, 14, 15, 15, 16, 0, 0, 0};
    for (int button = 0; button < zelbutton::Count; ++button)
        if (WindowButtonRect(kind, info, "default", button).contains(p)) return kButtonCodes[button];
    return code;
}

Rect TZelTheme::WindowClientRect(int, const Rect& windowRect, const AnsiString&) {
    // Fixed margins: 4 pixels at the sides and the bottom, 22 at the top. The kind and the object
    // are not used.
    return {windowRect.left + 4, windowRect.top + 22, windowRect.right - 4, windowRect.bottom - 4};
}

Rect TZelTheme::WindowCaptionRect(int kind, const TZelWindowInfo& info, const AnsiString& object) {
    const Rect client = WindowClientRect(kind, info.Rect, object);
    // The caption spans the client's width. Its top is the constant 3, not offset by the window's
    // top, and its bottom is the client's top.
    return {client.left, 3, client.right, client.top};
}

Rect TZelTheme::WindowButtonRect(int kind, const TZelWindowInfo& info, const AnsiString& object, int buttonKind) {
    // Kinds out of range and kinds whose bit is clear in info.Buttons get an empty rect.
    if (buttonKind < 0 || buttonKind >= zelbutton::Count || !(info.Buttons & (1u << buttonKind))) return {};
    const Rect caption = WindowCaptionRect(kind, info, object);
    if (buttonKind == zelbutton::SysMenu)
        return Rect{caption.left, caption.top, caption.left + kButtonSlotWidth, caption.bottom}.inflate(-2, -1);
    int slot = 0;
    // Groups take slots from the right, and only groups that have a button present advance the
    // slot. Example: with Close and Minimize present and a caption ending at 196, Close gets
    // 174..196; the absent maximize pair takes no slot; Minimize gets 152..174 before the inset.
    for (std::uint16_t group : zelbutton::Slots) {
        if (group & (1u << buttonKind)) {
            const int right = caption.right - slot * kButtonSlotWidth;
            return Rect{right - kButtonSlotWidth, caption.top, right, caption.bottom}.inflate(-2, -1);
        }
        if (info.Buttons & group) ++slot;
    }
    return {};
}

void TZelTheme::DrawWindow(int kind, TCanvas& canvas, const AnsiString& object, const TZelWindowInfo& info) {
    plat::Dc& dc = ZelCanvasDc(canvas);
    const Rect& w = info.Rect;
    if (w.empty()) return;
    // The whole window is filled with the border colour. The client area is painted separately by
    // DrawWindowClient.
    dc.fillRect(w, Color(colors_.Color(zelcolor::WindowBorder)));
    dc.frameRect(w, clBlack);
    // The bevel sits just inside the black frame and uses the normal button face for its shades.
    bevel(dc, w.inflate(-1, -1), Color(colors_.Color(zelcolor::ButtonNormal)), false);
    const Rect caption = WindowCaptionRect(kind, info, object);
    const int captionColor = info.Active ? zelcolor::CaptionNormal : zelcolor::CaptionInactive;
    dc.fillRect(caption, Color(colors_.Color(captionColor)));
}

void TZelTheme::DrawWindowClient(int, TCanvas& canvas, const AnsiString&, const Rect& rect) {
    ZelCanvasDc(canvas).fillRect(rect, Color(colors_.Color(zelcolor::Window)));
}

void TZelTheme::DrawWindowCaption(int, TCanvas& canvas, const AnsiString&, const Rect& rect,
                                  const TZelWindowInfo& info) {
    // The caption font follows the window's Active flag, like the caption fill in DrawWindow.
    TFont& font = fonts_->Font(info.Active ? zelfont::CaptionTextNormal : zelfont::CaptionTextInactive);
    plat::Dc& dc = ZelCanvasDc(canvas);
    // The caller's font and text colour stay as they were.
    const plat::DcStateSaver saved(dc);
    dc.selectFont(font.Handle());
    dc.setTextColor(font.Color());
    TZelTextInfo text;
    text.Rect = rect;
    text.Text = info.Caption;
    // Left-aligned and vertically centred on one line, with prefix characters left as text.
    text.Alignment = zeltext::CenterLeft;
    text.Flags = zeltext::SingleLine | zeltext::NoPrefix;
    DrawText(dc, text);
}

void TZelTheme::DrawWindowButton(int, TCanvas& canvas, const AnsiString&, const TZelCaptionButtonInfo& info) {
    plat::Dc& dc = ZelCanvasDc(canvas);
    const Rect& r = info.Rect;
    if (r.empty()) return;
    // The system menu draws only its glyph, centred, and draws nothing when there is none.
    // Example: a 16-pixel glyph in an 18-pixel rect is offset 1 pixel.
    if (info.Kind == zelbutton::SysMenu) {
        if (info.Glyph)
            info.Glyph->Draw(dc, r.left + (r.width() - info.Glyph->Width()) / 2,
                             r.top + (r.height() - info.Glyph->Height()) / 2);
        return;
    }
    // Only state 1 uses the hot colour; the inactive state 3 draws like the normal state.
    const plat::ColorRef face = Color(colors_.Color(info.State == 1 ? zelcolor::ButtonHot : zelcolor::ButtonNormal));
    const bool pressed = info.State == 2;
    dc.fillRect(r, face);
    bevel(dc, r, face, pressed);
    // The glyph area is inset 2 pixels so it stays clear of the bevel.
    const Rect inner = r.inflate(-2, -2);
    const unsigned pushed = pressed ? plat::dfcs::Pushed : 0;
    switch (info.Kind) {
        case zelbutton::Close:
            DrawColoredFrameControl(dc, inner, plat::FrameControl::Caption, plat::dfcs::CaptionClose | pushed, clBlack);
            break;
        case zelbutton::Minimize:
            DrawColoredFrameControl(dc, inner, plat::FrameControl::Caption, plat::dfcs::CaptionMin | pushed, clBlack);
            break;
        case zelbutton::Maximize:
            DrawColoredFrameControl(dc, inner, plat::FrameControl::Caption, plat::dfcs::CaptionMax | pushed, clBlack);
            break;
        case zelbutton::RestoreFromMin:
        case zelbutton::RestoreFromMax:
            DrawColoredFrameControl(dc, inner, plat::FrameControl::Caption, plat::dfcs::CaptionRestore | pushed,
                                    clBlack);
            break;
        case zelbutton::Help:
            DrawColoredFrameControl(dc, inner, plat::FrameControl::Caption, plat::dfcs::CaptionHelp | pushed, clBlack);
            break;
        case zelbutton::RollUp:
        case zelbutton::RollDown:
            triangle(dc, inner, info.Kind == zelbutton::RollUp, clBlack);
            break;
        case zelbutton::Tray: {
            // The tray button shows a black 4x4 square centred in the glyph area.
            const int cx = (inner.left + inner.right) / 2, cy = (inner.top + inner.bottom) / 2;
            dc.fillRect({cx - 2, cy - 2, cx + 2, cy + 2}, clBlack);
            break;
        }
        default: break;
    }
}

void TZelTheme::DrawWindowSizeGrip(int, TCanvas& canvas, const AnsiString&, const TZelSizeGripInfo& info) {
    plat::Dc& dc = ZelCanvasDc(canvas);
    const Rect& r = info.Rect;
    if (r.empty()) return;
    // A grip that sizes shows the usual ridges over what lies under it; one that does not is a
    // plain corner piece.
    if (info.Sizeable) {
        dc.drawFrameControl(r, plat::FrameControl::Scroll, plat::dfcs::ScrollSizeGrip | plat::dfcs::Transparent);
    } else {
        dc.fillRect(r, Color(colors_.Color(zelcolor::WindowBorder)));
    }
}

// --- Labels ---

bool TZelTheme::IsLabelDefined(int, const AnsiString&) { return false; }
bool TZelTheme::IsLabelTransparent(int, const AnsiString&) { return true; }
// Label text goes through DrawText whatever the state.
void TZelTheme::DrawLabelText(int, plat::Dc& dc, const AnsiString&, const TZelTextInfo& text, int) { DrawText(dc, text); }

// --- Buttons ---

bool TZelTheme::IsButtonDefined(int, const AnsiString&) { return false; }
bool TZelTheme::IsButtonTransparent(int, const AnsiString&) { return false; }

void TZelTheme::DrawButton(int, TCanvas& canvas, const AnsiString&, const TZelStateInfo& info) {
    // The disabled state 3 draws nothing at all, and neither does an empty rect.
    if (info.State == 3 || info.Rect.empty()) return;
    const int colorIndex = info.State == 1   ? zelcolor::ButtonHot
                           : info.State == 2 ? zelcolor::ButtonPressed
                           : info.State == 4 || info.State == 6 ? zelcolor::ButtonFocused
                                                                : zelcolor::ButtonNormal;
    plat::Dc& dc = ZelCanvasDc(canvas);
    const plat::ColorRef face = Color(colors_.Color(colorIndex));
    dc.fillRect(info.Rect, face);
    dc.frameRect(info.Rect, clBlack);
    // The bevel sits inside the black frame and looks sunken only for state 2.
    bevel(dc, info.Rect.inflate(-1, -1), face, info.State == 2);
}

void TZelTheme::DrawButtonText(int, plat::Dc& dc, const AnsiString&, const TZelTextInfo& text, const TZelStateInfo&) {
    DrawText(dc, text);
}

void TZelTheme::DrawButtonGlyph(int, TCanvas& canvas, const AnsiString&, const TZelGlyphInfo& glyph,
                                const TZelStateInfo&) {
    // The glyph is drawn at the top-left corner of its rect, not centred.
    if (glyph.Glyph) glyph.Glyph->Draw(ZelCanvasDc(canvas), glyph.Rect.left, glyph.Rect.top);
}

// --- Check boxes ---

bool TZelTheme::IsCheckBoxDefined(int, const AnsiString&) { return false; }
bool TZelTheme::IsCheckBoxTransparent(int, const AnsiString&) { return true; }
void TZelTheme::DrawCheckBox(int, TCanvas&, const AnsiString&, const TZelStateInfo&) {}
void TZelTheme::DrawCheckBoxText(int, plat::Dc& dc, const AnsiString&, const TZelTextInfo& text, const TZelStateInfo&) {
    DrawText(dc, text);
}
// Every check box kind and object gets a fixed 13x13 size.
plat::Size TZelTheme::CheckBoxSize(int, const AnsiString&) { return {13, 13}; }

// --- Scroll bars ---

namespace {
plat::ColorRef scrollStateColor(int state) {
    static constexpr plat::ColorRef kColors[] = {clGray, clBlue, clRed, clSilver};
    // Normal, pressed, hot and disabled states get gray, blue, red and silver; any other state
    // falls back to silver.
    return state >= 0 && state < 4 ? kColors[state] : clSilver;
}
}  // namespace

bool TZelTheme::IsScrollBarDefined(int, const AnsiString&) { return false; }
bool TZelTheme::IsScrollBarTransparent(int, const AnsiString&) { return false; }

void TZelTheme::DrawScrollBarPart(int, TCanvas& canvas, const AnsiString&, const TZelPartInfo& info) {
    if (info.Rect.empty()) return;
    plat::Dc& dc = ZelCanvasDc(canvas);
    const plat::ColorRef fill = scrollStateColor(info.State);
    // Thumbs are drawn as square boxes; every other part is a rounded rect.
    if (info.Part == zelscroll::HorizontalThumb || info.Part == zelscroll::VerticalThumb) {
        filledOutline(dc, info.Rect, fill, clBlack);
        return;
    }
    // The pen and brush set here stay selected in the context after the call.
    dc.setPen({plat::PenStyle::Solid, 1, clBlack});
    dc.setBrush({plat::BrushStyle::Solid, fill});
    dc.roundRect(info.Rect, 4, 4);
}

void TZelTheme::DrawScrollBarTrack(int, TCanvas& canvas, const AnsiString&, const TZelPartInfo& info) {
    if (!info.Rect.empty()) filledOutline(ZelCanvasDc(canvas), info.Rect, scrollStateColor(info.State), clBlack);
}

// --- Progress bars ---

bool TZelTheme::IsProgressDefined(int, const AnsiString&) { return false; }
bool TZelTheme::IsProgressTransparent(int, const AnsiString&) { return false; }
// The progress client area is the whole rect, and DrawProgressPart below draws nothing.
Rect TZelTheme::ProgressClientRect(const Rect& rect) { return rect; }
void TZelTheme::DrawProgressPart(int, TCanvas&, const AnsiString&, const TZelPartInfo&) {}

// --- Group boxes ---

bool TZelTheme::IsGroupBoxDefined(int, const AnsiString&) { return false; }
bool TZelTheme::IsGroupBoxTransparent(int, const AnsiString&) { return true; }
Rect TZelTheme::GroupBoxClientRect(const TZelGroupInfo& info) { return info.Rect; }

void TZelTheme::DrawGroupBox(int, TCanvas& canvas, const AnsiString&, const TZelGroupInfo& info) {
    const Rect& r = info.Rect;
    // The outline is inset 5 pixels on three sides and 9 at the top. A 20x20 box at the origin
    // gives {5,9,15,15}; at 14 pixels high the top and bottom meet at 9 and nothing is drawn.
    const Rect outline{r.left + 5, r.top + 5 + 4, r.right - 5, r.bottom - 5};
    if (!outline.empty()) ZelCanvasDc(canvas).frameRect(outline, clBlack);
}

void TZelTheme::DrawGroupBoxText(int, plat::Dc& dc, const AnsiString&, const TZelTextInfo& text, const TZelGroupInfo&) {
    DrawText(dc, text);
}

// --- Memos ---

bool TZelTheme::IsMemoDefined(int, const AnsiString&) { return false; }
bool TZelTheme::IsMemoTransparent(int, const AnsiString&) { return false; }
Rect TZelTheme::MemoClientRect(const Rect& rect) { return rect; }

void TZelTheme::DrawMemo(int, TCanvas& canvas, const AnsiString&, const TZelStateInfo& info) {
    // Memos get only a black frame, whatever their state.
    if (!info.Rect.empty()) ZelCanvasDc(canvas).frameRect(info.Rect, clBlack);
}

// --- Menus ---

bool TZelTheme::IsMenuDefined(int, const AnsiString&) { return false; }
bool TZelTheme::IsMenuTransparent(int, const AnsiString&) { return false; }
Rect TZelTheme::MenuClientRect(int, const Rect& rect) { return rect; }

void TZelTheme::DrawMenuBackground(int, TCanvas& canvas, const AnsiString&, const Rect& rect) {
    // clMenu goes through Color, so the theme's system colour replacement applies.
    ZelCanvasDc(canvas).fillRect(rect, Color(clMenu));
}

void TZelTheme::DrawMenuItem(int, TCanvas& canvas, const AnsiString&, const TZelPartInfo& info) {
    // Only item parts are painted; separators, scroll arrows and child window buttons draw
    // nothing.
    if (info.Part != zelmenu::Item || info.Rect.empty()) return;
    const bool selected = info.State == zelmenu::Hot || info.State == zelmenu::Selected;
    ZelCanvasDc(canvas).fillRect(info.Rect, Color(selected ? clHighlight : clMenu));
}

void TZelTheme::DrawMenuItemText(int, plat::Dc& dc, const AnsiString&, const TZelTextInfo& text, const TZelPartInfo&) {
    DrawText(dc, text);
}

void TZelTheme::DrawMenuItemGlyph(int, TCanvas& canvas, const AnsiString&, const TZelGlyphInfo& glyph,
                                  const TZelPartInfo&) {
    // Only image kinds 3 and 4 are drawn, centred in the rect; check, radio and arrow glyphs draw
    // nothing.
    if (!glyph.Glyph || (glyph.GlyphKind != 3 && glyph.GlyphKind != 4)) return;
    const Rect& r = glyph.Rect;
    glyph.Glyph->Draw(ZelCanvasDc(canvas), r.left + (r.width() - glyph.Glyph->Width()) / 2,
                      r.top + (r.height() - glyph.Glyph->Height()) / 2);
}

// --- List boxes ---

bool TZelTheme::IsListBoxDefined(int, const AnsiString&) { return false; }
bool TZelTheme::IsListBoxTransparent(int, const AnsiString&) { return false; }
// The client area is inset 4 pixels horizontally and 5 vertically.
Rect TZelTheme::ListBoxClientRect(int, const Rect& rect, const AnsiString&) { return rect.inflate(-4, -5); }

void TZelTheme::DrawListBox(int, TCanvas& canvas, const AnsiString&, const Rect& rect) {
    // Filled with the List colour and outlined in red.
    if (!rect.empty()) filledOutline(ZelCanvasDc(canvas), rect, Color(colors_.Color(zelcolor::List)), clRed);
}

void TZelTheme::DrawListBoxItem(int, TCanvas& canvas, const AnsiString&, const TZelStateInfo& info) {
    static constexpr plat::ColorRef kFills[] = {clWhite, clYellow, clNavy, clBlue, clSilver};
    // States 0 to 4 index kFills, and larger states draw nothing. State is unsigned, so it cannot
    // index below 0.
    if (info.State > 4 || info.Rect.empty()) return;
    filledOutline(ZelCanvasDc(canvas), info.Rect, kFills[info.State], clBlue);
}

void TZelTheme::DrawListBoxItemText(int, plat::Dc& dc, const AnsiString&, const TZelTextInfo& text,
                                    const TZelStateInfo&) {
    DrawText(dc, text);
}

void TZelTheme::DrawListBoxItemCheck(int, TCanvas& canvas, const AnsiString&, const TZelCheckInfo& check,
                                     const TZelStateInfo&) {
    plat::Dc& dc = ZelCanvasDc(canvas);
    const Rect& r = check.Rect;
    // A 16x16 box centred in the rect; a rect 20 wide places it 2 pixels in from the left.
    const Rect box = Rect::fromSize(r.left + (r.width() - 16) / 2, r.top + (r.height() - 16) / 2, 16, 16);
    // State 3 draws only the glyph, centred, and nothing when there is none.
    if (check.CheckState == 3) {
        if (check.Glyph)
            check.Glyph->Draw(dc, r.left + (r.width() - check.Glyph->Width()) / 2,
                              r.top + (r.height() - check.Glyph->Height()) / 2);
        return;
    }
    filledOutline(dc, box, clRed, clBlack);
    // Checked (0) gets a black 8x8 centre and grayed (2) a gray one; unchecked (1) keeps the empty
    // red box.
    if (check.CheckState == 0) dc.fillRect(box.inflate(-4, -4), clBlack);
    if (check.CheckState == 2) dc.fillRect(box.inflate(-4, -4), clGray);
}

// --- Objects ---

Rect TZelTheme::ObjectBounds(const AnsiString&) { return kZelNullRect; }
plat::ColorRef TZelTheme::ObjectColor(const AnsiString&) { return plat::kNoColor; }

