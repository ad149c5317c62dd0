// TOrvLabelFill: a label without a window that draws its caption with a three-dimensional text
// effect and fills the faces of the letters with a gradient, everything around them transparent.
#pragma once
#include "components/OrvBevel.h"
#include "components/OrvFillObject.h"
#include "components/OrvFxCaption.h"
#include "runtime/Controls.h"

enum class TOrvAlignment {
    agTopLeft,
    agTopCenter,
    agTopRight,
    agCenterLeft,
    agCenter,
    agCenterRight,
    agBottomLeft,
    agBottomCenter,
    agBottomRight,
};

class TOrvLabelFill : public TGraphicControl {
public:
    explicit TOrvLabelFill(TComponent* owner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TOrvAlignment Alignment() const { return alignment_; }
    void SetAlignment(TOrvAlignment alignment);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    TColor BrushBackColor() const { return brushBackColor_; }
    void SetBrushBackColor(TColor color);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);
    TOrvBevel& Bevel() { return bevel_; }
    TOrvFxCaption& FontFX() { return fontFX_; }
    TOrvFillObject& FillObject() { return fillObject_; }

    void Loaded() override;

protected:
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;
    void EnabledChanged() override;

private:
    // With AutoSize, and not while loading: the size of the caption as one line (several lines
    // with MultiLine) plus the effect and the bevel, the position kept.
    void AdjustBounds();
    // A change that may alter the text's measure: resize, then repaint.
    void LayoutChanged();
    unsigned TextFlags() const;
    TColor FaceColor() const;
    // The label's font without smoothing: the merge picks the faces by their exact colour.
    std::shared_ptr<plat::Font> TextFont() const;

    bool autoSize_ = true;
    TOrvAlignment alignment_ = TOrvAlignment::agTopLeft;
    bool transparent_ = true;
    TColor brushBackColor_ = clBtnFace;
    bool multiLine_ = false;
    bool showAccelChar_ = true;
    TOrvBevel bevel_;
    TOrvFxCaption fontFX_;
    TOrvFillObject fillObject_;
};
