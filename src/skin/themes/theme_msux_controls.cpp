// The packed theme's controls: which object and which image frame each kind and state draws.
#include "runtime/Graphics.h"
#include "skin/themes/theme_msux.h"
#include "skin/themes/theme_msux_sections.h"

using plat::Rect;

namespace {

// Frame numbers by state; states outside a table draw frame 1.
template <std::size_t N>
int frameOf(const int (&frames)[N], int state) {
    // A state indexes the table when it lies in 0..N-1; any other state, negative or too large,
    // falls back to frame 1. For the twelve-entry push-button table, state 5 gives frame 2 and
    // state 12 gives frame 1.
    return state >= 0 && std::size_t(state) < N ? frames[state] : 1;
}

// The size of one frame of the object's image, as FrameRect reports it. The scroll-bar code uses
// it to decide whether a thumb or gripper fits its rect.
plat::Size frameSize(const TmsuxThemeObject& object, int frame) {
    const Rect r = object.FrameRect(object.Image, frame, true);
    return {r.width(), r.height()};
}

Rect centred(const Rect& r, int width, int height) {
    // Integer halving rounds toward zero: a 6-pixel glyph in a 20-pixel rect starts 7 pixels in. A
    // glyph larger than the rect gets a negative offset and spills over both sides.
    return Rect::fromSize(r.left + (r.width() - width) / 2, r.top + (r.height() - height) / 2, width, height);
}

void drawCentred(plat::Dc& dc, TZelBitmap& glyph, const Rect& r) {
    const Rect at = centred(r, glyph.Width(), glyph.Height());
    glyph.Draw(dc, at.left, at.top);
}

// The glyph lifted off a grey silhouette, as a hovered menu image.
void drawWithRelief(plat::Dc& dc, TZelBitmap& glyph, const Rect& r) {
    // The glyph goes one pixel up and left and the silhouette one pixel down and right, so they
    // end up two pixels apart.
    const Rect at = centred(r, glyph.Width(), glyph.Height());
    glyph.SetAlpha(255);
    TZelBitmap silhouette;
    silhouette.SetSize(glyph.Width(), glyph.Height());
    const zel::Pixel grey = MakePixel(0x80, 0x80, 0x80, 100);
    for (int y = 0; y < glyph.Height(); ++y) {
        const zel::Pixel* in = glyph.ScanLine(y);
        zel::Pixel* out = silhouette.ScanLine(y);
        // The silhouette has the glyph's shape: key pixels become 0, and every other pixel becomes
        // grey at alpha 100.
        for (int x = 0; x < glyph.Width(); ++x) out[x] = zel::isKeyPixel(in[x]) ? 0 : grey;
    }
    // Blending lets the grey shadow tint the background instead of covering it.
    silhouette.AlphaBlend = true;
    silhouette.Draw(dc, at.left + 1, at.top + 1);
    glyph.Draw(dc, at.left - 1, at.top - 1);
}

}  // namespace

// --- Buttons ---

bool TZelThemeMsStyles::IsButtonDefined(int, const AnsiString&) { return true; }
// The push button's flag answers for every kind, spin buttons included.
bool TZelThemeMsStyles::IsButtonTransparent(int, const AnsiString&) { return Obj(msuxsection::PushButton).Transparent; }

void TZelThemeMsStyles::DrawButton(int kind, TCanvas& canvas, const AnsiString&, const TZelStateInfo& info) {
    if (info.Rect.empty()) return;
    // Indexed by the state; see frameOf for states past the table.
    static constexpr int kFrames[] = {1, 2, 3, 4, 5, 2, 5, 2, 3, 4, 3, 3};
    // Kinds 4 to 7 are the four spin arrows; every other kind draws as a push button.
    const int section = kind == 4   ? msuxsection::SpinUp
                        : kind == 5 ? msuxsection::SpinDown
                        : kind == 6 ? msuxsection::SpinDownHorz
                        : kind == 7 ? msuxsection::SpinUpHorz
                                    : msuxsection::PushButton;
    Obj(section).Draw(ZelCanvasDc(canvas), info.Rect, frameOf(kFrames, info.State));
}

// --- Check boxes ---

bool TZelThemeMsStyles::IsCheckBoxDefined(int, const AnsiString&) { return true; }
// Always true, whatever the check-box object says.
bool TZelThemeMsStyles::IsCheckBoxTransparent(int, const AnsiString&) { return true; }

void TZelThemeMsStyles::DrawCheckBox(int kind, TCanvas& canvas, const AnsiString&, const TZelStateInfo& info) {
    // Only kind 0 (check box) and kind 1 (radio button) are drawn; other kinds are ignored.
    if (info.Rect.empty() || (kind != 0 && kind != 1)) return;
    // States: checked, unchecked, mixed, each normal, hot, pressed, disabled, focused.
    static constexpr int kFrames[] = {5, 6, 7, 8, 5, 1, 2, 3, 4, 1, 9, 10, 11, 12, 9};
    Obj(kind == 0 ? msuxsection::CheckBox : msuxsection::RadioButton)
        .Draw(ZelCanvasDc(canvas), info.Rect, frameOf(kFrames, info.State));
}

// --- Scroll bars ---

bool TZelThemeMsStyles::IsScrollBarDefined(int, const AnsiString&) { return true; }
bool TZelThemeMsStyles::IsScrollBarTransparent(int, const AnsiString&) { return false; }

void TZelThemeMsStyles::DrawScrollBarPart(int kind, TCanvas& canvas, const AnsiString&, const TZelPartInfo& info) {
    if (kind != 0 || info.Rect.empty()) return;
    // The state picks a frame within one direction's group of four: state 1 gives frame 3 and
    // state 2 gives frame 2.
    static constexpr int kStateFrames[] = {1, 3, 2, 4};
    int frame = frameOf(kStateFrames, info.State);
    // The arrow image holds four frames per direction: up, down, left, right.
    frame += info.Part == zelscroll::DownArrow    ? 4
             : info.Part == zelscroll::LeftArrow  ? 8
             : info.Part == zelscroll::RightArrow ? 12
                                                  : 0;
    plat::Dc& dc = ZelCanvasDc(canvas);
    const Rect& r = info.Rect;
    // Every part other than a thumb is drawn with the one arrow object, using the frame worked out
    // above. A DownArrow in state 1 draws frame 3 + 4 = 7.
    if (info.Part != zelscroll::HorizontalThumb && info.Part != zelscroll::VerticalThumb) {
        Obj(msuxsection::ScrollArrowBtn).Draw(dc, r, frame);
        return;
    }
    const bool horizontal = info.Part == zelscroll::HorizontalThumb;
    TmsuxThemeObject& thumb = Obj(horizontal ? msuxsection::ScrollThumbBtnHorz : msuxsection::ScrollThumbBtnVert);
    const plat::Size thumbSize = frameSize(thumb, frame);
    // Only the length along the thumb's axis is compared. A vertical thumb whose image is 16
    // pixels tall, in a 10-pixel rect, is drawn at r.width() by 16 and then stretched down to 10.
    if (horizontal ? thumbSize.cx > r.width() : thumbSize.cy > r.height()) {
        // A thumb shorter than its image is drawn at the image's length and squeezed into place.
        const int width = horizontal ? thumbSize.cx : r.width(), height = horizontal ? r.height() : thumbSize.cy;
        TZelBitmap full;
        full.SetSize(width, height);
        // The bitmap starts all zero, so anything the thumb leaves unpainted stays clear when the
        // bitmap is blended.
        full.Fill(0);
        thumb.Draw(*full.DC(), {0, 0, width, height}, frame);
        full.AlphaBlend = true;
        full.StretchDraw(dc, r);
    } else {
        thumb.Draw(dc, r, frame);
    }
    TmsuxThemeObject& gripper = Obj(horizontal ? msuxsection::ScrollGripperHorz : msuxsection::ScrollGripperVert);
    const plat::Size gripperSize = frameSize(gripper, frame);
    // The gripper is drawn only when its image is valid and its frame is strictly smaller than the
    // thumb in both directions. Otherwise the thumb is left plain.
    if (gripper.Image.IsValid() && gripperSize.cx < r.width() && gripperSize.cy < r.height()) gripper.Draw(dc, r, frame);
}

void TZelThemeMsStyles::DrawScrollBarTrack(int, TCanvas& canvas, const AnsiString&, const TZelPartInfo& info) {
    // Parts other than the two tracks draw nothing here.
    if (info.Rect.empty() || (info.Part != zelscroll::VerticalTrack && info.Part != zelscroll::HorizontalTrack)) return;
    // The upper-track section with frame 1 fills the whole track, whichever half is asked for.
    Obj(info.Part == zelscroll::VerticalTrack ? msuxsection::ScrollUpperTrackVert : msuxsection::ScrollUpperTrackHorz)
        .Draw(ZelCanvasDc(canvas), info.Rect, 1);
}

// --- Progress bars ---

bool TZelThemeMsStyles::IsProgressDefined(int, const AnsiString&) { return true; }
bool TZelThemeMsStyles::IsProgressTransparent(int, const AnsiString&) { return false; }

void TZelThemeMsStyles::DrawProgressPart(int, TCanvas& canvas, const AnsiString&, const TZelPartInfo& info) {
    // Indexed by the part: 0 is the vertical bar and 1 the horizontal bar. Parts 2 and 3 are the
    // chunks, and parts 4 and 5 draw the same chunks again.
    static constexpr int kSections[] = {msuxsection::ProgressBarVert, msuxsection::ProgressBar,
                                        msuxsection::ProgressChunkVert, msuxsection::ProgressChunk,
                                        msuxsection::ProgressChunkVert, msuxsection::ProgressChunk};
    // Parts 6 and above draw nothing.
    if (info.Rect.empty() || info.Part >= std::size(kSections)) return;
    Obj(kSections[info.Part]).Draw(ZelCanvasDc(canvas), info.Rect, 1);
}

// --- Group boxes ---

bool TZelThemeMsStyles::IsGroupBoxDefined(int, const AnsiString&) { return Obj(msuxsection::GroupBox).Defined(); }
bool TZelThemeMsStyles::IsGroupBoxTransparent(int, const AnsiString&) { return Obj(msuxsection::GroupBox).Transparent; }

void TZelThemeMsStyles::DrawGroupBox(int, TCanvas& canvas, const AnsiString&, const TZelGroupInfo& info) {
    plat::Dc& dc = ZelCanvasDc(canvas);
    // The caption area keeps what is under it: saved before the frame is drawn, put back after,
    // with two pixels of air on either side so that the title never touches the frame line.
    constexpr int kCaptionAir = 2;
    // An EraseRect of {10, 0, 60, 14} becomes {8, 0, 62, 14}. An empty one stays empty, so nothing
    // is saved or put back.
    const Rect erase = info.EraseRect.empty() ? info.EraseRect : info.EraseRect.inflate(kCaptionAir, 0);
    TZelBitmap under;
    if (!erase.empty()) {
        under.SetSize(erase.width(), erase.height());
        // The pixels are copied before the frame is drawn; swapping these steps would save the
        // frame line instead.
        plat::bitBlt(*under.DC(), 0, 0, erase.width(), erase.height(), &dc, erase.left, erase.top);
    }
    Obj(msuxsection::GroupBox).Draw(dc, info.Rect, 1);
    if (!erase.empty()) plat::bitBlt(dc, erase.left, erase.top, erase.width(), erase.height(), under.DC(), 0, 0);
}

// --- Memos ---

bool TZelThemeMsStyles::IsMemoDefined(int, const AnsiString&) { return Obj(msuxsection::Edit).Defined(); }
bool TZelThemeMsStyles::IsMemoTransparent(int, const AnsiString&) { return false; }
// Two pixels off each side: a 100×20 memo gives a 96×16 client.
Rect TZelThemeMsStyles::MemoClientRect(const Rect& rect) { return rect.inflate(-2, -2); }

void TZelThemeMsStyles::DrawMemo(int, TCanvas& canvas, const AnsiString&, const TZelStateInfo& info) {
    if (info.Rect.empty()) return;
    plat::Dc& dc = ZelCanvasDc(canvas);
    TmsuxThemeObject& edit = Obj(msuxsection::Edit);
    switch (info.State) {
    case zelmemo::Normal:
    case zelmemo::Hot:
    case zelmemo::Focused:
        edit.Draw(dc, info.Rect, 1);
        break;
    case zelmemo::Disabled:
    case zelmemo::ReadOnly: {
        // The edit's look with the fill of its disabled or read-only state.
        const plat::ColorRef own = edit.FillColor;
        // The Edit object is shared, so its fill is swapped in only for this one draw and put back
        // right after. Later draws then see the edit's own fill again.
        edit.FillColor = Obj(info.State == zelmemo::Disabled ? msuxsection::EditTextDisabled : msuxsection::EditTextReadOnly).FillColor;
        edit.Draw(dc, info.Rect, 1);
        edit.FillColor = own;
        break;
    }
    case zelmemo::Selected:
        // The selected state uses the system highlight colour, not a theme image; states not
        // listed draw nothing.
        dc.fillRect(info.Rect, Color(clHighlight));
        break;
    default:
        break;
    }
}

// --- Menus ---

bool TZelThemeMsStyles::IsMenuDefined(int, const AnsiString&) { return true; }
bool TZelThemeMsStyles::IsMenuTransparent(int, const AnsiString&) { return false; }
// The menu bar (kind 0) uses its whole rect; other kinds lose two pixels on each side.
Rect TZelThemeMsStyles::MenuClientRect(int kind, const Rect& rect) { return kind == 0 ? rect : rect.inflate(-2, -2); }

void TZelThemeMsStyles::DrawMenuBackground(int kind, TCanvas& canvas, const AnsiString&, const Rect& rect) {
    plat::Dc& dc = ZelCanvasDc(canvas);
    // Kinds other than 0 and 1 paint nothing; kind 1 also gets a one-pixel frame in the highlight
    // colour.
    if (kind != 0 && kind != 1) return;
    dc.fillRect(rect, menuColor_);
    if (kind == 1) dc.frameRect(rect, menuHilightColor_);
}

void TZelThemeMsStyles::DrawMenuItem(int, TCanvas& canvas, const AnsiString&, const TZelPartInfo& info) {
    plat::Dc& dc = ZelCanvasDc(canvas);
    const Rect& r = info.Rect;
    // Hot and Selected both count as selected, for highlighting and for the child buttons' frame.
    const bool selected = info.State == zelmenu::Hot || info.State == zelmenu::Selected;
    switch (info.Part) {
    case zelmenu::Item:
        dc.fillRect(r, selected ? menuHilightColor_ : menuColor_);
        break;
    case zelmenu::Separator: {
        dc.fillRect(r, menuColor_);
        // The band keeps only the middle row or two. A 9-pixel item gives inset 4 and a one-pixel
        // band; an 8-pixel item gives an empty band, so only the plain fill shows.
        const int inset = r.height() / 2;
        const Rect band{r.left + 5, r.top + inset, r.right - 5, r.bottom - inset};
        if (!band.empty()) dc.fillRect(band, menuHilightColor_);
        break;
    }
    case zelmenu::ScrollUp:
    case zelmenu::ScrollDown:
        dc.fillRect(r, menuColor_);
        if (selected) {
            dc.setPen({plat::PenStyle::Solid, 1, menuHilightColor_});
            // A null brush makes the rounded rect an outline only, over the fill already drawn.
            dc.setBrush({plat::BrushStyle::Null, 0});
            dc.roundRect(r, 3, 3);
        }
        DrawColoredFrameControl(dc, centred(r, 14, 14), plat::FrameControl::Scroll,
                                info.Part == zelmenu::ScrollUp ? plat::dfcs::ScrollUp : plat::dfcs::ScrollDown, plat::rgb(0x80, 0x80, 0x80));
        break;
    case zelmenu::ChildMinimize:
    case zelmenu::ChildRestore:
    case zelmenu::ChildClose: {
        static constexpr int kSections[] = {msuxsection::WindowMDIMinButton, msuxsection::WindowMDIRestoreButton,
                                            msuxsection::WindowMDICloseButton};
        // Normal gives frame 1, Disabled frame 3, Hot or Selected frame 2, and any other state
        // frame 1.
        const int frame = info.State == zelmenu::Normal ? 1 : info.State == zelmenu::Disabled ? 3 : selected ? 2 : 1;
        // The offset from ChildMinimize picks the section, so the three child parts map to entries
        // 0, 1 and 2 in the order listed.
        Obj(kSections[info.Part - zelmenu::ChildMinimize]).Draw(dc, r, frame);
        break;
    }
    default:
        break;
    }
}

void TZelThemeMsStyles::DrawMenuItemGlyph(int, TCanvas& canvas, const AnsiString&, const TZelGlyphInfo& glyph,
                                          const TZelPartInfo& info) {
    plat::Dc& dc = ZelCanvasDc(canvas);
    const Rect& r = glyph.Rect;
    // The check mark and the submenu arrow take the canvas font colour; the radio dot is always
    // black.
    const plat::ColorRef ink = canvas.Font().Color();
    switch (glyph.GlyphKind) {
    case 0: {
        // The mark's reference point sits two pixels left of and one pixel below the glyph rect's
        // centre.
        const int cx = (r.left + r.right) / 2 - 2, cy = (r.top + r.bottom) / 2 + 1;
        // Turns offsets around that point into canvas points.
        const auto at = [&](std::initializer_list<plat::Point> points) {
            std::vector<plat::Point> moved;
            for (const plat::Point& p : points) moved.push_back({p.x + cx, p.y + cy});
            return moved;
        };
        dc.setPen({plat::PenStyle::Solid, 1, ink});
        // The two polylines lie next to each other, giving the check mark a stroke about two
        // pixels wide.
        dc.polyline(at({{-2, -2}, {0, 0}, {4, -4}, {4, -3}, {0, 1}, {-2, -1}, {-2, -2}}));
        dc.polyline(at({{-3, -2}, {-3, -1}, {0, 2}, {5, -3}, {5, -5}}));
        break;
    }
    case 1:
        dc.setPen({plat::PenStyle::Solid, 1, clBlack});
        dc.setBrush({plat::BrushStyle::Solid, clBlack});
        dc.roundRect(centred(r, 6, 6), 3, 3);
        break;
    case 2:
        DrawColoredFrameControl(dc, centred(r, 16, 16), plat::FrameControl::Menu, plat::dfcs::MenuArrow, ink);
        break;
    case 3:
        if (!glyph.Glyph) break;
        // States 1 and 2 draw the image with relief; other states draw it flat and centred.
        if (info.State == 1 || info.State == 2)
            drawWithRelief(dc, *glyph.Glyph, r);
        else
            drawCentred(dc, *glyph.Glyph, r);
        break;
    case 4:
        // Kind 4 is always drawn flat, whatever the item's state.
        if (glyph.Glyph) drawCentred(dc, *glyph.Glyph, r);
        break;
    default:
        break;
    }
}

// --- List boxes ---

bool TZelThemeMsStyles::IsListBoxDefined(int, const AnsiString&) { return Obj(msuxsection::Edit).Defined(); }

void TZelThemeMsStyles::DrawListBox(int, TCanvas& canvas, const AnsiString&, const Rect& rect) {
    // The list box is painted with the list-view section, even though IsListBoxDefined checks the
    // Edit object.
    if (!rect.empty()) Obj(msuxsection::ListView).Draw(ZelCanvasDc(canvas), rect, 1);
}

void TZelThemeMsStyles::DrawListBoxItem(int, TCanvas& canvas, const AnsiString&, const TZelStateInfo& info) {
    // States 2 and 3 fill with the highlight colour, and states up to 4, negatives included, with
    // the window colour. States above 4 draw nothing.
    if (info.State == 2 || info.State == 3)
        ZelCanvasDc(canvas).fillRect(info.Rect, Color(clHighlight));
    else if (info.State <= 4)
        ZelCanvasDc(canvas).fillRect(info.Rect, Color(clWindow));
}

void TZelThemeMsStyles::DrawListBoxItemCheck(int, TCanvas& canvas, const AnsiString&, const TZelCheckInfo& check,
                                             const TZelStateInfo&) {
    plat::Dc& dc = ZelCanvasDc(canvas);
    // Check states 0, 1 and 2 use frames 5, 1 and 9, the same frames DrawCheckBox uses for normal
    // checked, unchecked and mixed boxes. State 3 draws the item's own glyph when there is one;
    // other states draw nothing.
    static constexpr int kFrames[] = {5, 1, 9};
    if (check.CheckState < 3)
        Obj(msuxsection::CheckBox).Draw(dc, check.Rect, kFrames[check.CheckState]);
    else if (check.CheckState == 3 && check.Glyph)
        drawCentred(dc, *check.Glyph, check.Rect);
}
