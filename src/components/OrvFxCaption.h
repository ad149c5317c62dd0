// TOrvFxCaption: the three-dimensional text effect of the Orv labels: the caption drawn several
// times, offset, in highlight, shadow and face colours.
#pragma once
#include <string_view>
#include "components/OrvObject.h"
#include "platform/draw/gdi.h"

enum class TOrvThreeDStyle {
    tdNone,
    tdSunken,
    tdRaised,
    tdSunkenShadow,
    tdRaisedShadow,
    tdPColorSunken,
    tdPColorRaised,
    tdShadow,
    tdOutline,
    tdExtrude,
    tdExtrudeEnh,
};
enum class TOrvThreeDOrientation { toBottomLeft, toBottomRight, toTopLeft, toTopRight };
enum class TOrvDisabledStyle { dsAuto, dsStandard, ds3d, dsNone };

class TOrvFxCaption : public TOrvObject {
public:
    void Assign(const TPersistent& source) override;

    TOrvThreeDStyle Style() const { return style_; }
    void SetStyle(TOrvThreeDStyle style);
    TColor LightColor() const { return lightColor_; }
    void SetLightColor(TColor color);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor color);
    int LightDepth() const { return lightDepth_; }
    void SetLightDepth(int depth);  // a byte
    int ShadowDepth() const { return shadowDepth_; }
    void SetShadowDepth(int depth);  // a byte
    TOrvThreeDOrientation Orientation() const { return orientation_; }
    void SetOrientation(TOrvThreeDOrientation orientation);
    TOrvDisabledStyle DisabledStyle() const { return disabledStyle_; }
    void SetDisabledStyle(TOrvDisabledStyle style);

    // What the effect adds to the text's width and height.
    int Extent() const;
    // Draws text into r with a transparent background, in the font selected into dc, with the face
    // in `face` (greyed, and sunken for ds3d, when not enabled).
    void Draw(plat::Dc& dc, std::string_view text, const plat::Rect& r, unsigned flags, TColor face,
              bool enabled) const;

private:
    TOrvThreeDStyle style_ = TOrvThreeDStyle::tdNone;
    TColor lightColor_ = clBtnHighlight, shadowColor_ = clBtnShadow;
    int lightDepth_ = 1, shadowDepth_ = 1;
    TOrvThreeDOrientation orientation_ = TOrvThreeDOrientation::toTopLeft;
    TOrvDisabledStyle disabledStyle_ = TOrvDisabledStyle::dsAuto;
};
