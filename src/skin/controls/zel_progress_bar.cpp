/*
 * Maps Position between Min and Max to a fraction of the inner bar rectangle, then draws it
 * through the theme's progress parts or plainly as a smooth fill or as segments. FilledLength and
 * SegmentsShown both derive from Fraction and BarRect, and SetPosition compares them before and
 * after the change. Min and Max repaint at once, while Orientation, ShowBorder and Smooth only
 * invalidate.
 */
#include "skin/controls/zel_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "runtime/ClassRegistry.h"
#include "skin/themes/zel_theme_manager.h"

namespace {

// Products of a fraction are taken in extended precision and rounded half to even.
int RoundHalfEven(long double v) { return int(std::nearbyint(v)); }

// Pixels left between plain segments; a segment's pitch is its size plus this gap.
constexpr int kSegmentGap = 2;

}  // namespace

TZelProgressBar::TZelProgressBar(TComponent* owner) : TZelControl(owner) {
    SetBounds(0, 0, 140, 16);
    SetColor(clBtnFace);
    SetPerformance(TZelPerformance::pfDoubleBuffer);
}

void TZelProgressBar::SetMin(int v) {
    min_ = v;
    Repaint();
}

void TZelProgressBar::SetMax(int v) {
    max_ = v;
    Repaint();
}

void TZelProgressBar::SetPosition(int v) {
    // Measured before the new position is stored. Example: Min 0, Max 1000 and a 100-pixel bar;
    // moving from 3 to 4 keeps the filled length at 0 and the segments at 0 (fraction below 0.01),
    // so nothing repaints.
    const int filled = FilledLength(), segments = SegmentsShown();
    position_ = v;
    if (FilledLength() != filled || SegmentsShown() != segments) Repaint();
}

// Clamped against Max only at the time of the call; a later SetMax leaves the step alone.
void TZelProgressBar::SetStep(int v) { step_ = std::min(v, max_); }

void TZelProgressBar::SetOrientation(TProgressBarOrientation v) {
    if (v == orientation_) return;
    orientation_ = v;
    Invalidate();
}

void TZelProgressBar::SetShowBorder(bool v) {
    if (v == showBorder_) return;
    showBorder_ = v;
    Invalidate();
}

void TZelProgressBar::SetSmooth(bool v) {
    if (v == smooth_) return;
    smooth_ = v;
    Invalidate();
}

float TZelProgressBar::Fraction() const {
    // Example: Min 0, Max 200 and Position 50 give 0.25; any negative Min gives 0 whatever the
    // position.
    if (min_ < 0 || position_ < min_ || position_ > max_ || min_ == max_) return 0;
    return float((long double)(position_ - min_) / (long double)(max_ - min_));
}

plat::Rect TZelProgressBar::BarRect() const {
    // A shown border takes 2 off each side, on top of BorderWidth; with BorderWidth 0, a 140 by 16
    // control leaves a 136 by 12 bar.
    const int inset = (showBorder_ ? 2 : 0) + BorderWidth();
    return plat::Rect{0, 0, Width(), Height()}.inflate(-inset, -inset);
}

int TZelProgressBar::FilledLength() const {
    const plat::Rect bar = BarRect();
    // The length runs along the orientation, so 0.25 of a 136-pixel-wide horizontal bar fills 34
    // pixels.
    return RoundHalfEven((long double)Fraction() * (Horizontal() ? bar.width() : bar.height()));
}

void TZelProgressBar::PaintControl() {
    plat::Dc& dc = *Canvas().Handle();
    const plat::Rect all{0, 0, Width(), Height()};
    const plat::Rect bar = BarRect();
    const TZelThemeChoice choice = ThemeUse().Choose(
        [](TZelTheme& theme, const AnsiString& object) { return theme.IsProgressDefined(0, object); });

    if (!choice) {
        plat::Rect inside = all;
        if (showBorder_) {
            // The plain ring is one pixel wide while the bar is inset by at least 2, so a strip of
            // Color separates the ring from the fill.
            ZelDrawEdgeRing(dc, all, clBtnShadow, clBtnHighlight);
            inside = all.inflate(-1, -1);
        }
        dc.fillRect(inside, Color());
        if (smooth_) {
            const int filled = FilledLength();
            // Vertical bars fill upward from the bottom.
            dc.fillRect(Horizontal() ? plat::Rect{bar.left, bar.top, bar.left + filled, bar.bottom}
                                     : plat::Rect{bar.left, bar.bottom - filled, bar.right, bar.bottom},
                        clHighlight);
        } else {
            PaintSegments(dc, bar);
        }
        return;
    }

    // A transparent theme part first needs the parent's background drawn underneath it.
    if (choice.Theme->IsProgressTransparent(0, choice.Object)) ThemeManager().DrawParentBackground(*this, dc);
    choice.Theme->DrawProgressPart(0, Canvas(), choice.Object,
                                   {all, Horizontal() ? zelprogress::HorizontalTrack : zelprogress::VerticalTrack, 0});
    const int filled = FilledLength();
    if (filled <= 0) return;
    if (Horizontal()) {
        choice.Theme->DrawProgressPart(0, Canvas(), choice.Object,
                                       {{bar.left, bar.top, bar.left + filled, bar.bottom},
                                        smooth_ ? zelprogress::HorizontalSmooth : zelprogress::HorizontalChunks, 0});
    } else {
        choice.Theme->DrawProgressPart(0, Canvas(), choice.Object,
                                       {{bar.left, bar.bottom - filled, bar.right, bar.bottom},
                                        smooth_ ? zelprogress::VerticalSmooth : zelprogress::VerticalChunks, 0});
    }
}

int TZelProgressBar::SegmentSize() const {
    const plat::Rect bar = BarRect();
    // Example: a bar 12 pixels thick gives segments of round(7.68) = 8.
    return RoundHalfEven((Horizontal() ? bar.height() : bar.width()) * 0.64L);
}

// The first segment shows as soon as the fraction reaches 0.01.
int TZelProgressBar::SegmentsShown() const {
    const double fraction = Fraction();
    const plat::Rect bar = BarRect();
    const int size = SegmentSize(), length = Horizontal() ? bar.width() : bar.height();
    // Below 0.01, or with no room, no segment shows at all.
    if (fraction < 0.01 || size <= 0 || length <= 0) return 0;
    // Rounds the fraction of the whole pitches that fit and adds 1 for the first segment. Example:
    // length 136 and size 8 give a pitch of 10 and 13 whole pitches; fraction 0.25 then gives
    // round(3.25) + 1 = 4 segments.
    return RoundHalfEven((long double)fraction * (length / (size + kSegmentGap))) + 1;
}

// Segments with a gap of 2 from the start; a last one may be cut by the bar's end.
void TZelProgressBar::PaintSegments(plat::Dc& dc, const plat::Rect& bar) const {
    const int size = SegmentSize(), pitch = size + kSegmentGap, shown = SegmentsShown();
    for (int i = 0; i < shown; ++i) {
        const int start = i * pitch;
        const plat::Rect segment = Horizontal()
                                       ? plat::Rect{bar.left + start, bar.top, bar.left + start + size, bar.bottom}
                                       : plat::Rect{bar.left, bar.bottom - start - size, bar.right, bar.bottom - start};
        // Cut to the bar so that the last segment stays inside it: at fraction 1 in the example,
        // 14 segments show and the last, starting at 130, is cut to 6 pixels.
        dc.fillRect(segment.intersect(bar), clHighlight);
    }
}

// The orientation names are registered first, because && evaluates left to right.
static const bool registered =
    RegisterEnum<TProgressBarOrientation>({{"pbHorizontal", TProgressBarOrientation::pbHorizontal},
                                           {"pbVertical", TProgressBarOrientation::pbVertical}}) &&
    RegisterClass<TZelProgressBar>("TZelProgressBar", "TZelControl")
        .Property("Min", &TZelProgressBar::SetMin)
        .Property("Max", &TZelProgressBar::SetMax)
        .Property("Position", &TZelProgressBar::SetPosition)
        .Property("Step", &TZelProgressBar::SetStep)
        .Property("Orientation", &TZelProgressBar::SetOrientation)
        .Property("ShowBorder", &TZelProgressBar::SetShowBorder)
        .Property("Smooth", &TZelProgressBar::SetSmooth)
        .Done();
