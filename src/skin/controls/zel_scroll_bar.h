// The skinned scroll bar: an arrow button at each end, a track with a thumb whose length shows the
// page, buttons and track that repeat while held as a held key does, and a thumb that drags. It
// draws through the theme's scroll bar operations, or plainly in the platform's colours.
#pragma once
#include <cstdint>
#include <functional>

#include "skin/controls/zel_control.h"

enum class TZelScrollOrientation { sbHorizontal, sbVertical };
enum class TZelScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
// ScrollPos is the position the bar is about to take; the handler may change it.
using TZelScrollEvent = std::function<void(TObject* Sender, TZelScrollCode ScrollCode, int& ScrollPos)>;

// Runs a step as a held key repeats: once at once, again after the keyboard delay, then at the
// keyboard rate, until stopped. A step that raises stops the repeat before the error is shown.
class TZelRepeater {
public:
    explicit TZelRepeater(std::function<void()> step) : step_(std::move(step)) {}
    ~TZelRepeater() { Stop(); }
    TZelRepeater(const TZelRepeater&) = delete;
    TZelRepeater& operator=(const TZelRepeater&) = delete;

    void Start();
    void Stop();
    bool Running() const { return timer_ != 0; }
    // The keyboard delay setting × 200 + 200 ms.
    static std::uint32_t DelayMs();
    // 1000 ÷ ((keyboard speed setting + 1) × 2.3) ms, rounded to nearest, ties to even.
    static std::uint32_t IntervalMs();

private:
    void Arm(std::uint32_t ms);
    void Tick();

    std::function<void()> step_;
    std::uintptr_t timer_ = 0;
    bool waitingForDelay_ = false;
};

// Where the parts of a scroll bar lie, in its own coordinates. Empty rectangles for absent parts.
struct TZelScrollBarLayout {
    plat::Rect DecButton;  // up or left arrow
    plat::Rect IncButton;  // down or right arrow
    plat::Rect Track;
    plat::Rect Thumb;
};

class TZelScrollBar : public TZelGraphicControl {
public:
    explicit TZelScrollBar(TComponent* owner);

    int Min() const { return min_; }
    int Max() const { return max_; }
    // Both keep Min ≤ Max (the value set wins), pull Position into range and cut PageSize to the range.
    void SetMin(int value);
    void SetMax(int value);
    int PageSize() const { return pageSize_; }
    void SetPageSize(int value);  // a negative size is ignored
    int Position() const { return position_; }
    // Held within Min..Max; a change repaints and raises OnChange.
    void SetPosition(int value);
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int value) { smallChange_ = value; }
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int value) { largeChange_ = value; }
    TZelScrollOrientation Orientation() const { return orientation_; }
    void SetOrientation(TZelScrollOrientation orientation);
    bool ShowButtons() const { return showButtons_; }
    void SetShowButtons(bool show);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

    // The platform's scroll thumb size and the border on both sides.
    int Thickness() const;
    // The position that shows the last whole page: Max − PageSize + 1 with a page, else Max.
    int LastPagePosition() const;
    // Whether the page is smaller than the range, so that there is something to scroll.
    bool PageSmallerThanRange() const;
    // An OnScroll handler for bars that scroll a view: no position goes past LastPagePosition.
    TZelScrollEvent LastPageLimit();
    TZelScrollBarLayout Layout() const;

    // One step as the buttons, the track and the keys make it: the new position goes through
    // OnScroll, then becomes Position.
    void Scroll(TZelScrollCode code);
    // Page Up and Down page, Home and End go to the ends, the arrows step a line.
    void ScrollKey(unsigned short key);
    // Ends a press: the repeat stops, a dragged thumb reports where it stays (scPosition), a held
    // part reports scEndScroll. Nothing happens when nothing is pressed.
    void ReleasePress();

    TNotifyEvent OnChange;
    TZelScrollEvent OnScroll;
    void SetOnChange(TNotifyEvent e) { OnChange = std::move(e); }
    void SetOnScroll(TZelScrollEvent e) { OnScroll = std::move(e); }

protected:
    void PaintControl() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseLeave() override;
    void EnabledChanged() override;
    void PressCancelled() override;

private:
    enum class Part { None, DecButton, IncButton, PageDec, PageInc, Thumb };

    bool Vertical() const { return orientation_ == TZelScrollOrientation::sbVertical; }
    // The coordinate along the bar.
    int Along(plat::Point p) const { return Vertical() ? p.y : p.x; }
    // Range of positions the thumb travels over: Max − Min + 1 − PageSize with a page, else Max − Min.
    std::int64_t ThumbRange() const;
    Part PartAt(plat::Point p) const;
    bool PointerOnPressedPart() const;
    void StepPressedPart();
    void DragThumbTo(plat::Point p);
    void Report(TZelScrollCode code, std::int64_t position);
    void RangeChanged();
    std::uint8_t ButtonState(Part part) const;
    void PaintBorder(plat::Dc& dc) const;
    void PaintThemed(const TZelThemeChoice& theme, const TZelScrollBarLayout& layout);
    void PaintPlain(const TZelScrollBarLayout& layout);

    int min_ = 0, max_ = 100, pageSize_ = 0, position_ = 0;
    int smallChange_ = 1, largeChange_ = 1;
    TZelScrollOrientation orientation_ = TZelScrollOrientation::sbHorizontal;
    bool showButtons_ = true;
    int borderWidth_ = 0;

    Part pressed_ = Part::None;
    Part hot_ = Part::None;
    plat::Point pointer_;    // the last pointer position seen
    int grab_ = 0;           // where along the thumb it was taken
    TZelRepeater repeater_{[this] { StepPressedPart(); }};
};
