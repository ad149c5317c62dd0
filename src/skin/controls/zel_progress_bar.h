// The skinned progress bar: a track with a filled part, drawn by the theme's progress parts or as
// highlight-coloured segments (or one smooth bar) on a sunken track. It repaints at once when the
// filled part changes, because the program moves it while it works without returning to the
// message loop.
#pragma once
#include "skin/controls/zel_control.h"

enum class TProgressBarOrientation { pbHorizontal, pbVertical };

class TZelProgressBar : public TZelControl {
public:
    explicit TZelProgressBar(TComponent* owner);

    // Min and Max are taken as they are; values that make no sense only show an empty bar.
    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Position() const { return position_; }
    // Repaints, at once, only when the drawn bar changes: its filled length or its segments.
    void SetPosition(int v);
    int Step() const { return step_; }
    void SetStep(int v);  // never above Max
    TProgressBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TProgressBarOrientation v);
    bool ShowBorder() const { return showBorder_; }
    void SetShowBorder(bool v);
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool v);

    // (Position − Min) / (Max − Min) in single precision; 0 for a negative Min, a Position outside
    // Min..Max, or Min = Max.
    float Fraction() const;
    // The control less the border (2 when shown) and BorderWidth.
    plat::Rect BarRect() const;
    // Fraction × the bar's length, rounded half to even.
    int FilledLength() const;
    // The plain segmented look: segments of 0.64 of the bar's thickness, and how many of them show.
    int SegmentSize() const;
    int SegmentsShown() const;

protected:
    void PaintControl() override;

private:
    bool Horizontal() const { return orientation_ == TProgressBarOrientation::pbHorizontal; }
    void PaintSegments(plat::Dc& dc, const plat::Rect& bar) const;

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
    TProgressBarOrientation orientation_ = TProgressBarOrientation::pbHorizontal;
    bool showBorder_ = true;
    bool smooth_ = false;
};
