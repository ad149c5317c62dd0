// TOrvGradient: a table of colours blended from two colours or along a list, and the painting of
// that table over a rectangle in one of ten geometries.
#pragma once
#include <vector>
#include "components/OrvObject.h"
#include "platform/draw/gdi.h"

enum class TOrvGradientStyle {
    gstHorizontal,
    gstVertical,
    gstSquare,
    gstElliptic,
    gstTopLeft,
    gstTopRight,
    gstBottomLeft,
    gstBottomRight,
    gstTopLeftDiagonal,
    gstTopRightDiagonal,
};

class TOrvGradient : public TOrvObject {
public:
    static constexpr int kMinColorCount = 2, kMaxColorCount = 236;

    TOrvGradient();
    void Assign(const TPersistent& source) override;

    TOrvGradientStyle Style() const { return style_; }
    void SetStyle(TOrvGradientStyle style);
    int ColorCount() const { return colorCount_; }
    void SetColorCount(int count);  // held within kMinColorCount..kMaxColorCount
    bool TwoColors() const { return twoColors_; }
    void SetTwoColors(bool twoColors);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor EndColor() const { return endColor_; }
    void SetEndColor(TColor color);
    const std::vector<TColor>& ColorList() const { return colorList_; }
    void SetColorList(const std::vector<TColor>& colors);

    // The colour table, RGB, rebuilt on every change.
    const std::vector<TColor>& Table() const { return table_; }
    // Paints the table over r of dc; nothing when the table or r is empty.
    void Paint(plat::Dc& dc, const plat::Rect& r) const;

private:
    void Change();

    TOrvGradientStyle style_ = TOrvGradientStyle::gstVertical;
    int colorCount_ = 16;
    bool twoColors_ = true;
    TColor color_ = clBlue, endColor_ = clBlack;
    std::vector<TColor> colorList_;
    std::vector<TColor> table_;
};

// Blends along `colors` (system colours resolved) in segments of `length` entries, both ends
// included, each segment after the first leaving out the colour the previous one ended with.
// Fewer than two colours give an empty table.
std::vector<TColor> OrvBlendColors(const std::vector<TColor>& colors, int length);
