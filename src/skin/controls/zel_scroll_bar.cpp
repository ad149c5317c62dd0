/*
 * Implements a scroll bar control and the timer that repeats its held buttons and page areas.
 * Layout turns Min, Max, PageSize, Position and the client size into button, track and thumb
 * rectangles; PartAt, dragging and both painters recompute it on each call rather than keeping it.
 * Every scroll from a key, button, page area or drag passes through Report, which lets OnScroll
 * adjust the value before SetPosition clamps it and raises OnChange. A press records pressed_ and,
 * for anything but the thumb, starts the repeater, which steps once at once and then on its timer
 * until ReleasePress stops it.
 */
#include "skin/controls/zel_scroll_bar.h"

#include <algorithm>
#include <climits>

#include "platform/os/metrics.h"
#include "runtime/ClassRegistry.h"
#include "skin/themes/zel_theme_manager.h"

namespace {

// n ÷ d rounded to nearest, ties to even, without going through floating point (d ≠ 0).
std::int64_t RoundDiv(std::int64_t n, std::int64_t d) {
    // Moves the sign into n so that d is positive for the floor step below; the quotient's sign is
    // unchanged.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // C++ division truncates toward zero, so a negative n can leave a negative remainder; the next
    // step turns this into a floor quotient with 0 ≤ r < d. For RoundDiv(-5, 2), q = -2 and r = -1
    // become q = -3 and r = 1.
    std::int64_t q = n / d, r = n % d;
    if (r < 0) {
        --q;
        r += d;
    }
    // Rounds up when the remainder is over half, and on an exact half only when q is odd:
    // RoundDiv(7, 2) gives 4, RoundDiv(5, 2) gives 2, and RoundDiv(-5, 2) goes from -3 to -2.
    if (2 * r > d || (2 * r == d && (q & 1) != 0)) ++q;
    return q;
}

// The platform's thumb metric for the given direction; Thickness, the button length and the
// smallest thumb all derive from it.
int ThumbSize(bool vertical) { return plat::systemMetric(vertical ? plat::sm::CyVThumb : plat::sm::CxHThumb); }

// Each channel is the truncated mean of the two colours, after both are converted to RGB values so
// their channels can be split: 255 and 240 give 247.
plat::ColorRef Midway(plat::ColorRef a, plat::ColorRef b) {
    a = plat::colorToRgb(a);
    b = plat::colorToRgb(b);
    return plat::rgb((plat::redOf(a) + plat::redOf(b)) / 2, (plat::greenOf(a) + plat::greenOf(b)) / 2,
                     (plat::blueOf(a) + plat::blueOf(b)) / 2);
}

}  // namespace

// The delay setting, clamped to 0..3, gives 200, 400, 600 or 800 ms before the first repeat.
std::uint32_t TZelRepeater::DelayMs() { return std::uint32_t(std::clamp(plat::keyboardDelay(), 0, 3) * 200 + 200); }

std::uint32_t TZelRepeater::IntervalMs() {
    // 1000 ÷ ((speed + 1) × 2.3) taken exactly, as 10000 ÷ (23 × (speed + 1)).
    const int speed = std::clamp(plat::keyboardSpeed(), 0, 31);
    // Speed 0 gives RoundDiv(10000, 23) = 435 ms; speed 31 gives 10000 ÷ 736 = 13.59, rounded to
    // 14 ms.
    return std::uint32_t(RoundDiv(10000, 23 * (speed + 1)));
}

void TZelRepeater::Start() {
    // Stops any repeat already running so its timer cannot outlive the new one.
    Stop();
    // Armed before the first step, so that if the step throws, the Stop in the handler also kills
    // this timer.
    Arm(DelayMs());
    waitingForDelay_ = true;
    try {
        step_();
    } catch (...) {
        // The error goes back to the caller with no timer left to repeat the step.
        Stop();
        throw;
    }
}

void TZelRepeater::Stop() {
    // A timer_ of 0 marks no timer, so Stop can be called while idle, as ReleasePress and the
    // destructor do.
    if (timer_) plat::killTimer(nullptr, timer_);
    timer_ = 0;
    waitingForDelay_ = false;
}

void TZelRepeater::Arm(std::uint32_t ms) {
    // The callback captures this, so the timer must be killed before the repeater is destroyed,
    // which the destructor's Stop does.
    timer_ = plat::setTimer(nullptr, timer_, ms, [this](plat::HWnd, std::uintptr_t, std::uint32_t) { Tick(); });
}

void TZelRepeater::Tick() {
    // The first tick ends the keyboard delay: the timer is re-armed with the shorter interval, and
    // later ticks keep it.
    if (waitingForDelay_) {
        waitingForDelay_ = false;
        Arm(IntervalMs());
    }
    try {
        step_();
    } catch (...) {
        // Repeating a failing step would raise the error again at every tick.
        Stop();
        HandleMessageException();
    }
}

TZelScrollBar::TZelScrollBar(TComponent* owner) : TZelGraphicControl(owner) {
    SetPerformance(TZelPerformance::pfDoubleBuffer);
    // Starts horizontal, the default orientation: 121 pixels long and Thickness() high.
    SetBounds(0, 0, 121, Thickness());
}

void TZelScrollBar::SetMin(int value) {
    min_ = value;
    // The value just set wins: Min 50 on a 0..20 bar gives 50..50.
    if (max_ < min_) max_ = min_;
    RangeChanged();
}

void TZelScrollBar::SetMax(int value) {
    max_ = value;
    if (min_ > max_) min_ = max_;
    RangeChanged();
}

void TZelScrollBar::RangeChanged() {
    // The page holds at most the whole range, Max − Min + 1, counted in 64 bits because that count
    // overflows int for INT_MIN..INT_MAX; page 30 on 0..9 becomes 10.
    pageSize_ = int(std::min<std::int64_t>(pageSize_, std::int64_t(max_) - min_ + 1));
    Invalidate();
    // Re-clamps the current position to the new range; OnChange fires only if the clamp moves it.
    SetPosition(position_);
}

void TZelScrollBar::SetPageSize(int value) {
    if (value < 0 || value == pageSize_) return;
    pageSize_ = value;
    Invalidate();
}

void TZelScrollBar::SetPosition(int value) {
    // Out-of-range values are pulled in, so 500 on 0..100 gives 100; an equal result neither
    // repaints nor raises OnChange.
    value = std::clamp(value, min_, max_);
    if (value == position_) return;
    position_ = value;
    Invalidate();
    if (OnChange) OnChange(this);
}

void TZelScrollBar::SetOrientation(TZelScrollOrientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    // Swapping width and height turns the bar about its top-left corner; while loading, bounds
    // read from the description are kept as stored.
    if (!IsLoading()) SetBounds(Left(), Top(), Height(), Width());
    Invalidate();
}

void TZelScrollBar::SetShowButtons(bool show) {
    if (show == showButtons_) return;
    showButtons_ = show;
    Invalidate();
}

void TZelScrollBar::SetBorderWidth(int width) {
    width = std::max(0, width);
    if (width == borderWidth_) return;
    borderWidth_ = width;
    if (!IsLoading()) {
        // Only the size across the bar follows the new thickness; the length along it stays.
        if (Vertical()) {
            SetWidth(Thickness());
        } else {
            SetHeight(Thickness());
        }
    }
    Invalidate();
}

int TZelScrollBar::Thickness() const { return ThumbSize(Vertical()) + 2 * borderWidth_; }

int TZelScrollBar::LastPagePosition() const {
    // Range 0..100 with page 10 gives 91; the 64-bit result is floored at INT_MIN so a large page
    // near INT_MIN cannot wrap.
    return pageSize_ > 0 ? int(std::max<std::int64_t>(INT_MIN, std::int64_t(max_) - pageSize_ + 1)) : max_;
}

bool TZelScrollBar::PageSmallerThanRange() const {
    // On 0..100 a page of 100 gives true and a page of 101 false; a range of one position gives
    // false even with no page.
    return pageSize_ < std::int64_t(max_) - min_ + 1 && max_ != min_;
}

TZelScrollEvent TZelScrollBar::LastPageLimit() {
    // The handler captures this, so it must not outlive the bar; it only lowers the position,
    // leaving the lower bound to SetPosition.
    return [this](TObject*, TZelScrollCode, int& position) { position = std::min(position, LastPagePosition()); };
}

std::int64_t TZelScrollBar::ThumbRange() const {
    const std::int64_t span = std::int64_t(max_) - min_;
    return pageSize_ > 0 ? span + 1 - pageSize_ : span;
}

TZelScrollBarLayout TZelScrollBar::Layout() const {
    // Parts lie inside the border; end is held at least at start so a bar thinner than its two
    // borders gets zero length, not a negative one.
    const plat::Rect inner = plat::Rect{0, 0, Width(), Height()}.inflate(-borderWidth_, -borderWidth_);
    const int start = Vertical() ? inner.top : inner.left;
    const int end = std::max(start, Vertical() ? inner.bottom : inner.right);
    const auto span = [&](std::int64_t from, std::int64_t to) -> plat::Rect {
        // A span of zero or negative length gives an empty rectangle, which marks an absent part
        // for PartAt and the painters.
        if (to <= from) return {};
        return Vertical() ? plat::Rect{inner.left, int(from), inner.right, int(to)}
                          : plat::Rect{int(from), inner.top, int(to), inner.bottom};
    };
    const int length = end - start, thumbSize = ThumbSize(Vertical());
    // Each button takes the thumb metric, or half the length when two would not fit: length 30
    // with a 17-pixel metric gives buttons of 15 and a track of 0.
    const int button = !showButtons_ ? 0 : length < 2 * thumbSize ? length / 2 : thumbSize;

    TZelScrollBarLayout layout;
    layout.DecButton = span(start, start + button);
    layout.IncButton = span(end - button, end);
    const int trackStart = start + button, trackEnd = end - button, trackLength = trackEnd - trackStart;
    layout.Track = span(trackStart, trackEnd);

    // With no page the thumb has the metric's length; otherwise the track's share of page ÷
    // positions, at least two thirds of the metric. Track 87, page 10, range 0..100: 870 ÷ 101
    // rounds to 9, raised to 10 for a 17-pixel metric.
    const std::int64_t thumbLength =
        pageSize_ == 0 ? thumbSize
                       : std::max<std::int64_t>(RoundDiv(std::int64_t(trackLength) * pageSize_, std::int64_t(max_) - min_ + 1),
                                                thumbSize / 3 * 2);
    // A thumb as long as the track has nowhere to move, so it is left out and PartAt treats the
    // track as dead.
    if (thumbLength >= trackLength) return layout;
    const std::int64_t range = ThumbRange();
    std::int64_t thumbStart = trackStart;  // also when there is no range to travel
    if (range >= 1) {
        // Positions past the last page start pin the thumb to the track end; the rest map
        // linearly. Position 45 on 0..100, page 10, track 87, thumb 10: 45 × 77 ÷ 91 rounds to 38
        // pixels past trackStart.
        thumbStart = position_ > std::int64_t(max_) - pageSize_ + 1
                         ? trackEnd - thumbLength
                         : trackStart + RoundDiv((std::int64_t(position_) - min_) * (trackLength - thumbLength), range);
    }
    layout.Thumb = span(thumbStart, thumbStart + thumbLength);
    return layout;
}

TZelScrollBar::Part TZelScrollBar::PartAt(plat::Point p) const {
    const TZelScrollBarLayout layout = Layout();
    if (layout.DecButton.contains(p)) return Part::DecButton;
    if (layout.IncButton.contains(p)) return Part::IncButton;
    if (layout.Thumb.empty()) return Part::None;
    if (layout.Thumb.contains(p)) return Part::Thumb;
    if (!layout.Track.contains(p)) return Part::None;
    // A track point outside the thumb lies before its start, paging back, or after its end, paging
    // forward.
    return Along(p) < (Vertical() ? layout.Thumb.top : layout.Thumb.left) ? Part::PageDec : Part::PageInc;
}

// Tests against the current layout, so when the thumb reaches a held pointer the page area there
// becomes thumb and the press stops acting.
bool TZelScrollBar::PointerOnPressedPart() const { return pressed_ != Part::None && PartAt(pointer_) == pressed_; }

void TZelScrollBar::Scroll(TZelScrollCode code) {
    // A page step is the page size when there is one, else LargeChange.
    const int page = pageSize_ >= 1 ? pageSize_ : largeChange_;
    // Kept in 64 bits so Position plus or minus a step cannot overflow int; Report clamps it back.
    std::int64_t target = position_;
    switch (code) {
        case TZelScrollCode::scLineUp: target -= smallChange_; break;
        case TZelScrollCode::scLineDown: target += smallChange_; break;
        case TZelScrollCode::scPageUp: target -= page; break;
        case TZelScrollCode::scPageDown: target += page; break;
        case TZelScrollCode::scTop: target = min_; break;
        case TZelScrollCode::scBottom: target = max_; break;
        case TZelScrollCode::scPosition:
        case TZelScrollCode::scTrack:
        // These codes report the current position unchanged.
        case TZelScrollCode::scEndScroll: break;
    }
    Report(code, target);
}

void TZelScrollBar::ScrollKey(unsigned short key) {
    switch (key) {
        case plat::vk::Prior: Scroll(TZelScrollCode::scPageUp); break;
        case plat::vk::Next: Scroll(TZelScrollCode::scPageDown); break;
        case plat::vk::End: Scroll(TZelScrollCode::scBottom); break;
        case plat::vk::Home: Scroll(TZelScrollCode::scTop); break;
        case plat::vk::Right:
        case plat::vk::Down: Scroll(TZelScrollCode::scLineDown); break;
        case plat::vk::Left:
        case plat::vk::Up: Scroll(TZelScrollCode::scLineUp); break;
        default: break;
    }
}

void TZelScrollBar::Report(TZelScrollCode code, std::int64_t position) {
    // OnScroll sees a value clamped to int; SetPosition then clamps it to Min..Max, so a handler
    // cannot push the position out of range.
    int pos = int(std::clamp<std::int64_t>(position, INT_MIN, INT_MAX));
    if (OnScroll) OnScroll(this, code, pos);
    SetPosition(pos);
}

void TZelScrollBar::StepPressedPart() {
    // A held part acts only while the pointer is over it; a page area shrinks as the thumb comes.
    if (!PointerOnPressedPart()) return;
    switch (pressed_) {
        case Part::DecButton: Scroll(TZelScrollCode::scLineUp); break;
        case Part::IncButton: Scroll(TZelScrollCode::scLineDown); break;
        case Part::PageDec: Scroll(TZelScrollCode::scPageUp); break;
        case Part::PageInc: Scroll(TZelScrollCode::scPageDown); break;
        case Part::None:
        case Part::Thumb: break;
    }
}

void TZelScrollBar::DragThumbTo(plat::Point p) {
    const TZelScrollBarLayout layout = Layout();
    if (layout.Thumb.empty()) return;
    const int trackStart = Vertical() ? layout.Track.top : layout.Track.left;
    // travel is positive here, since Layout omits the thumb unless it is shorter than the track.
    const int travel = (Vertical() ? layout.Track.height() - layout.Thumb.height()
                                   : layout.Track.width() - layout.Thumb.width());
    // Subtracting the grab offset gives where the thumb's start would sit, so the same point of
    // the thumb stays under the pointer.
    const std::int64_t pixel = std::int64_t(Along(p)) - grab_;
    // Layout's mapping turned around: trackStart 17, travel 77, 91 positions and a thumb start at
    // 55 give (55 − 17) × 91 ÷ 77, rounded to 45.
    std::int64_t position = RoundDiv((pixel - trackStart) * ThumbRange(), travel) + min_;
    position = std::max<std::int64_t>(min_, std::min<std::int64_t>(position, std::int64_t(max_) - pageSize_ + 1));
    Report(TZelScrollCode::scTrack, position);
}

void TZelScrollBar::ReleasePress() {
    if (pressed_ == Part::None) return;
    const Part released = pressed_;
    // Cleared before Report so a handler that calls ReleasePress again finds nothing pressed.
    pressed_ = Part::None;
    repeater_.Stop();
    Invalidate();
    // Reports the position already reached; only the code tells a finished drag from a released
    // button or page area.
    Report(released == Part::Thumb ? TZelScrollCode::scPosition : TZelScrollCode::scEndScroll, position_);
}

void TZelScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft) {
        // Ends any press still open, such as one whose release never arrived, before a new one
        // starts.
        ReleasePress();
        pointer_ = {x, y};
        const Part part = PartAt(pointer_);
        if (part == Part::Thumb) {
            const TZelScrollBarLayout layout = Layout();
            // Offset of the pointer within the thumb: pointer at 60 with the thumb starting at 55
            // gives 5.
            grab_ = Along(pointer_) - (Vertical() ? layout.Thumb.top : layout.Thumb.left);
            pressed_ = part;
            Invalidate();
        } else if (part != Part::None) {
            pressed_ = part;
            Invalidate();
            // The step runs once now, then again after the keyboard delay; the thumb gets no
            // repeat.
            repeater_.Start();
        }
    }
    TZelGraphicControl::MouseDown(button, shift, x, y);
}

void TZelScrollBar::MouseMove(TShiftState shift, int x, int y) {
    // Both old values are taken before pointer_ changes, so the test below sees whether the move
    // changed the look.
    const bool wasOnPressed = PointerOnPressedPart();
    const Part wasHot = hot_;
    pointer_ = {x, y};
    hot_ = PartAt(pointer_);
    if (pressed_ == Part::Thumb) DragThumbTo(pointer_);
    // Dragging repaints through SetPosition; otherwise a repaint follows only a change of hot part
    // or of the pressed part's hover state.
    if (hot_ != wasHot || PointerOnPressedPart() != wasOnPressed) Invalidate();
    TZelGraphicControl::MouseMove(shift, x, y);
}

void TZelScrollBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft) ReleasePress();
    TZelGraphicControl::MouseUp(button, shift, x, y);
}

void TZelScrollBar::MouseLeave() {
    hot_ = Part::None;
    Invalidate();
    TZelGraphicControl::MouseLeave();
}

void TZelScrollBar::PressCancelled() {
    ReleasePress();
    TZelGraphicControl::PressCancelled();
}

void TZelScrollBar::EnabledChanged() {
    // Disabling mid-press ends the press, so no repeat keeps scrolling a disabled bar.
    ReleasePress();
    TZelGraphicControl::EnabledChanged();
}

std::uint8_t TZelScrollBar::ButtonState(Part part) const {
    if (!Enabled()) return zelscroll::Disabled;
    // A pressed part looks pressed only while the pointer is over it; dragged off, it shows Hot or
    // Normal.
    if (pressed_ == part && PointerOnPressedPart()) return zelscroll::Pressed;
    return hot_ == part ? zelscroll::Hot : zelscroll::Normal;
}

void TZelScrollBar::PaintControl() {
    const TZelThemeChoice theme =
        ThemeUse().Choose([](TZelTheme& t, const AnsiString& object) { return t.IsScrollBarDefined(0, object); });
    const TZelScrollBarLayout layout = Layout();
    if (theme) {
        PaintThemed(theme, layout);
    } else {
        PaintPlain(layout);
    }
}

void TZelScrollBar::PaintBorder(plat::Dc& dc) const {
    plat::Rect r{0, 0, Width(), Height()};
    // Draws BorderWidth one-pixel frames in the control colour, each inside the last, stopping
    // early if the rectangle empties.
    for (int frame = 0; frame < borderWidth_ && !r.empty(); ++frame) {
        dc.frameRect(r, Color());
        r = r.inflate(-1, -1);
    }
}

void TZelScrollBar::PaintThemed(const TZelThemeChoice& theme, const TZelScrollBarLayout& layout) {
    TCanvas& canvas = Canvas();
    // A transparent theme shows the parent behind it, and no border is drawn.
    if (theme.Theme->IsScrollBarTransparent(0, theme.Object)) {
        ThemeManager().DrawParentBackground(*this, *canvas.Handle());
    } else {
        // The theme draws the parts only; the border would keep the buffer's leftovers.
        PaintBorder(*canvas.Handle());
    }
    if (showButtons_) {
        theme.Theme->DrawScrollBarPart(0, canvas, theme.Object,
                                       {layout.DecButton, Vertical() ? zelscroll::UpArrow : zelscroll::LeftArrow, ButtonState(Part::DecButton)});
        theme.Theme->DrawScrollBarPart(0, canvas, theme.Object,
                                       {layout.IncButton, Vertical() ? zelscroll::DownArrow : zelscroll::RightArrow, ButtonState(Part::IncButton)});
    }
    theme.Theme->DrawScrollBarTrack(0, canvas, theme.Object,
                                    {layout.Track, Vertical() ? zelscroll::VerticalTrack : zelscroll::HorizontalTrack, zelscroll::Normal});
    if (!layout.Thumb.empty() && Enabled()) {
        // Unlike the buttons, the thumb stays Pressed through a whole drag wherever the pointer
        // goes.
        const std::uint8_t state = pressed_ == Part::Thumb ? zelscroll::Pressed : hot_ == Part::Thumb ? zelscroll::Hot : zelscroll::Normal;
        theme.Theme->DrawScrollBarPart(0, canvas, theme.Object,
                                       {layout.Thumb, Vertical() ? zelscroll::VerticalThumb : zelscroll::HorizontalThumb, state});
    }
}

void TZelScrollBar::PaintPlain(const TZelScrollBarLayout& layout) {
    plat::Dc& dc = *Canvas().Handle();
    PaintBorder(dc);
    dc.fillRect(plat::Rect{0, 0, Width(), Height()}.inflate(-borderWidth_, -borderWidth_),
                Midway(clBtnFace, clBtnHighlight));
    if (showButtons_) {
        const auto arrow = [&](const plat::Rect& r, Part part, unsigned glyph) {
            const std::uint8_t state = ButtonState(part);
            // Plain arrows show only disabled or pushed; Hot looks like Normal here.
            const unsigned look = state == zelscroll::Disabled ? plat::dfcs::Inactive
                                  : state == zelscroll::Pressed ? plat::dfcs::Pushed | plat::dfcs::Flat
                                                      : 0u;
            dc.drawFrameControl(r, plat::FrameControl::Scroll, glyph | look);
        };
        arrow(layout.DecButton, Part::DecButton, Vertical() ? plat::dfcs::ScrollUp : plat::dfcs::ScrollLeft);
        arrow(layout.IncButton, Part::IncButton, Vertical() ? plat::dfcs::ScrollDown : plat::dfcs::ScrollRight);
    }
    if (layout.Thumb.empty() || !Enabled()) return;
    // The held page area darkens between the track's end and the thumb, as long as it acts.
    if ((pressed_ == Part::PageDec || pressed_ == Part::PageInc) && PointerOnPressedPart()) {
        plat::Rect page = layout.Track;
        // The back page area runs from the track start to the thumb's start, the forward one from
        // the thumb's end to the track end.
        if (pressed_ == Part::PageDec) {
            (Vertical() ? page.bottom : page.right) = Vertical() ? layout.Thumb.top : layout.Thumb.left;
        } else {
            (Vertical() ? page.top : page.left) = Vertical() ? layout.Thumb.bottom : layout.Thumb.right;
        }
        dc.fillRect(page, clBtnShadow);
    }
    dc.drawFrameControl(layout.Thumb, plat::FrameControl::Button, plat::dfcs::ButtonPush);
}

// Registers the orientation names and the bar's properties with their setters at static
// initialisation; && runs each registration only if the one before returned true.
static const bool registered =
    RegisterEnum<TZelScrollOrientation>(
        {{"sbHorizontal", TZelScrollOrientation::sbHorizontal}, {"sbVertical", TZelScrollOrientation::sbVertical}}) &&
    RegisterClass<TZelScrollBar>("TZelScrollBar", "TZelGraphicControl")
        .Property("Min", &TZelScrollBar::SetMin)
        .Property("Max", &TZelScrollBar::SetMax)
        .Property("PageSize", &TZelScrollBar::SetPageSize)
        .Property("Position", &TZelScrollBar::SetPosition)
        .Property("SmallChange", &TZelScrollBar::SetSmallChange)
        .Property("LargeChange", &TZelScrollBar::SetLargeChange)
        .Property("Orientation", &TZelScrollBar::SetOrientation)
        .Property("ShowButtons", &TZelScrollBar::SetShowButtons)
        .Property("BorderWidth", &TZelScrollBar::SetBorderWidth)
        .Property("OnChange", &TZelScrollBar::SetOnChange)
        .Property("OnScroll", &TZelScrollBar::SetOnScroll)
        .Done();
