// Colours, fonts, pens, brushes and the canvas that draws with them on a platform device context.
#pragma once
#include <memory>
#include <string_view>
#include "platform/draw/gdi.h"
#include "platform/os/system_colors.h"
#include "runtime/Classes.h"

// A colour value of the library: RGB with red in the low byte, a system colour (high byte 0xFF),
// or clNone.
using TColor = plat::ColorRef;
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clNone = plat::kNoColor, clDefault = 0x20000000;
constexpr TColor clScrollBar = plat::systemColor(plat::color::ScrollBar),
                 clBackground = plat::systemColor(plat::color::Background),
                 clActiveCaption = plat::systemColor(plat::color::ActiveCaption),
                 clInactiveCaption = plat::systemColor(plat::color::InactiveCaption),
                 clMenu = plat::systemColor(plat::color::Menu), clWindow = plat::systemColor(plat::color::Window),
                 clWindowFrame = plat::systemColor(plat::color::WindowFrame),
                 clMenuText = plat::systemColor(plat::color::MenuText),
                 clWindowText = plat::systemColor(plat::color::WindowText),
                 clCaptionText = plat::systemColor(plat::color::CaptionText),
                 clActiveBorder = plat::systemColor(plat::color::ActiveBorder),
                 clInactiveBorder = plat::systemColor(plat::color::InactiveBorder),
                 clAppWorkSpace = plat::systemColor(plat::color::AppWorkspace),
                 clHighlight = plat::systemColor(plat::color::Highlight),
                 clHighlightText = plat::systemColor(plat::color::HighlightText),
                 clBtnFace = plat::systemColor(plat::color::BtnFace),
                 clBtnShadow = plat::systemColor(plat::color::BtnShadow),
                 clGrayText = plat::systemColor(plat::color::GrayText),
                 clBtnText = plat::systemColor(plat::color::BtnText),
                 clInactiveCaptionText = plat::systemColor(plat::color::InactiveCaptionText),
                 clBtnHighlight = plat::systemColor(plat::color::BtnHighlight),
                 cl3DDkShadow = plat::systemColor(plat::color::DkShadow3d),
                 cl3DLight = plat::systemColor(plat::color::Light3d),
                 clInfoText = plat::systemColor(plat::color::InfoText),
                 clInfoBk = plat::systemColor(plat::color::InfoBk),
                 clHotLight = plat::systemColor(plat::color::HotLight),
                 clGradientActiveCaption = plat::systemColor(plat::color::GradientActiveCaption),
                 clGradientInactiveCaption = plat::systemColor(plat::color::GradientInactiveCaption),
                 clMenuHighlight = plat::systemColor(plat::color::MenuHilight),
                 clMenuBar = plat::systemColor(plat::color::MenuBar);
// The RGB value of a colour (system colours resolved).
TColor ColorToRGB(TColor color);

constexpr int DEFAULT_CHARSET = 1, ANSI_CHARSET = 0, RUSSIAN_CHARSET = 204;

// Notifies its owner of every change.
class TGraphicsObject : public TPersistent {
public:
    TNotifyEvent OnChange;

protected:
    void Changed();
};

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

class TFont : public TGraphicsObject {
public:
    TFont();
    void Assign(const TPersistent& source) override;

    const AnsiString& Name() const { return logFont_.face; }
    void SetName(const AnsiString& name);
    int Height() const { return logFont_.height; }
    void SetHeight(int height);
    // Points at 96 dots per inch: Height = -MulDiv(Size, 96, 72).
    int Size() const;
    void SetSize(int size);
    TFontStyles Style() const;
    void SetStyle(TFontStyles style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Charset() const { return logFont_.charset; }
    void SetCharset(int charset);

    const plat::LogFont& LogFont() const { return logFont_; }
    // The platform font, created on first use after each change.
    const std::shared_ptr<plat::Font>& Handle() const;

private:
    void Change();

    plat::LogFont logFont_;
    TColor color_ = clWindowText;
    mutable std::shared_ptr<plat::Font> handle_;
};

enum class TPenStyle { psSolid, psDash, psDot, psClear };

class TPen : public TGraphicsObject {
public:
    void Assign(const TPersistent& source) override;
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Width() const { return width_; }
    void SetWidth(int width);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style);
    plat::Pen Handle() const;

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = TPenStyle::psSolid;
};

enum class TBrushStyle { bsSolid, bsClear };

class TBrush : public TGraphicsObject {
public:
    void Assign(const TPersistent& source) override;
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style);
    plat::Brush Handle() const;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = TBrushStyle::bsSolid;
};

// A window's or the application's icon: an image with alpha, empty until one is given.
class TIcon : public TGraphicsObject {
public:
    void Assign(const TPersistent& source) override;
    bool Empty() const { return image_.width() == 0 || image_.height() == 0; }
    const plat::Surface& Image() const { return image_; }
    void SetImage(plat::Surface image);

private:
    plat::Surface image_;
};

// Draws on a device context that it does not own, with its font, pen and brush.
class TCanvas : public TPersistent {
public:

    plat::Dc* Handle() const { return dc_; }
    void SetHandle(plat::Dc* dc);
    bool HandleAllocated() const { return dc_ != nullptr; }

    TFont& Font() { return font_; }
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }

    // Drawing does nothing while there is no device context.
    void FillRect(const plat::Rect& r);          // with the brush
    void FrameRect(const plat::Rect& r);         // one pixel, brush colour
    void Rectangle(const plat::Rect& r);         // pen outline, brush inside
    void Ellipse(const plat::Rect& r);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    plat::Point PenPos() const { return penPos_; }
    // Text with the font; the background is filled with the brush unless the brush is clear.
    void TextOut(int x, int y, std::string_view text);
    // As TextOut, clipped to r (the background filled over r).
    void TextRect(const plat::Rect& r, int x, int y, std::string_view text);
    int DrawText(std::string_view text, plat::Rect& r, unsigned flags);
    plat::Size TextExtent(std::string_view text);
    int TextWidth(std::string_view text) { return TextExtent(text).cx; }
    int TextHeight(std::string_view text) { return TextExtent(text).cy; }
    void Draw(int x, int y, plat::Bitmap& bitmap);
    void CopyRect(const plat::Rect& dest, TCanvas& source, const plat::Rect& sourceRect);
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // Nesting counter for code that shares one canvas.
    void Lock() { ++lockCount_; }
    void Unlock() {
        if (lockCount_ > 0) --lockCount_;
    }
    bool Locked() const { return lockCount_ > 0; }

    TNotifyEvent OnChange;

private:
    void Prepare();  // selects font, pen and brush into the context

    plat::Dc* dc_ = nullptr;
    TFont font_;
    TPen pen_;
    TBrush brush_;
    plat::Point penPos_;
    int lockCount_ = 0;
};

// Attaches a canvas to a device context for one scope (one paint, or one buffer inside a paint),
// also when the paint throws, and gives it back the context it had before; the second form also
// gives it its owner's font and brush colour first.
class TCanvasBinding {
public:
    TCanvasBinding(TCanvas& canvas, plat::Dc& dc) : canvas_(canvas), previous_(canvas.Handle()) {
        canvas_.SetHandle(&dc);
    }
    TCanvasBinding(TCanvas& canvas, plat::Dc& dc, const TFont& font, TColor color);
    ~TCanvasBinding() { canvas_.SetHandle(previous_); }
    TCanvasBinding(const TCanvasBinding&) = delete;
    TCanvasBinding& operator=(const TCanvasBinding&) = delete;

private:
    TCanvas& canvas_;
    plat::Dc* previous_;
};
