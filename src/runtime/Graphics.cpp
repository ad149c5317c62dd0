/*
 * Pens, brushes, fonts and icons report each change through OnChange. TFont also caches a platform
 * font that is rebuilt on first use after a change. A TCanvas draws only while a device context is
 * bound, for example through TCanvasBinding, and each drawing call without one does nothing.
 * Before most drawing calls the canvas selects its current font, pen and brush into the context,
 * so changes made between calls take effect. The registrations at the end let descriptions set
 * these properties by name and use colour and charset identifiers.
 */
#include "runtime/Graphics.h"
#include "runtime/ClassRegistry.h"

// Conversion is left entirely to the platform layer.
TColor ColorToRGB(TColor color) { return plat::colorToRgb(color); }

// --- TGraphicsObject ---

void TGraphicsObject::Changed() {
    // Without a listener a change goes unnoticed.
    if (OnChange) OnChange(this);
}

// --- TFont ---

TFont::TFont() {
    logFont_.face = "MS Sans Serif";
    // With this height, Size reports 8: -MulDiv(-11, 72, 96) rounds -8.25 to -8, and the sign is
    // flipped.
    logFont_.height = -11;
    logFont_.charset = DEFAULT_CHARSET;
}

void TFont::Assign(const TPersistent& source) {
    const TFont* f = dynamic_cast<const TFont*>(&source);
    if (!f) {
        TGraphicsObject::Assign(source);
        return;
    }
    // The whole logical font and the colour are copied. Change drops the cached handle so that the
    // next use builds a new one.
    logFont_ = f->logFont_;
    color_ = f->color_;
    Change();
}

void TFont::SetName(const AnsiString& name) {
    // An empty name is ignored, so the face stays set.
    if (name.empty() || name == logFont_.face) return;
    logFont_.face = name;
    Change();
}

void TFont::SetHeight(int height) {
    if (height == logFont_.height) return;
    logFont_.height = height;
    Change();
}

// Height is negative pixels at 96 per inch, and Size is points. For example, height -13 gives
// -MulDiv(-13, 72, 96) = 10.
int TFont::Size() const { return -MulDiv(logFont_.height, 72, 96); }

// Size 10 becomes MulDiv(10, 96, 72) = 13 (from 13.33), stored as height -13.
void TFont::SetSize(int size) { SetHeight(-MulDiv(size, 96, 72)); }

TFontStyles TFont::Style() const {
    TFontStyles s;
    // Any weight of 700 or more counts as bold.
    if (logFont_.weight >= 700) s.Include(TFontStyle::fsBold);
    if (logFont_.italic) s.Include(TFontStyle::fsItalic);
    if (logFont_.underline) s.Include(TFontStyle::fsUnderline);
    if (logFont_.strikeOut) s.Include(TFontStyle::fsStrikeOut);
    return s;
}

void TFont::SetStyle(TFontStyles style) {
    // Compared with the style derived from the weight and flags, so setting the same style keeps
    // the cached handle.
    if (style == Style()) return;
    // Only the weights 700 and 400 are ever written.
    logFont_.weight = style.Contains(TFontStyle::fsBold) ? 700 : 400;
    logFont_.italic = style.Contains(TFontStyle::fsItalic);
    logFont_.underline = style.Contains(TFontStyle::fsUnderline);
    logFont_.strikeOut = style.Contains(TFontStyle::fsStrikeOut);
    Change();
}

void TFont::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    // Colour is not part of the logical font, so the cached handle is kept and only listeners are
    // told.
    Changed();
}

void TFont::SetCharset(int charset) {
    if (charset == logFont_.charset) return;
    logFont_.charset = charset;
    Change();
}

const std::shared_ptr<plat::Font>& TFont::Handle() const {
    // Built on first use after a change and shared by every caller until the next Change.
    if (!handle_) handle_ = plat::createFont(logFont_);
    return handle_;
}

void TFont::Change() {
    // The handle is dropped before listeners run, so a listener that asks for Handle gets the new
    // font.
    handle_.reset();
    Changed();
}

// --- TPen ---

void TPen::Assign(const TPersistent& source) {
    const TPen* p = dynamic_cast<const TPen*>(&source);
    if (!p) {
        TGraphicsObject::Assign(source);
        return;
    }
    color_ = p->color_;
    width_ = p->width_;
    style_ = p->style_;
    Changed();
}

void TPen::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}

void TPen::SetWidth(int width) {
    if (width == width_) return;
    width_ = width;
    Changed();
}

void TPen::SetStyle(TPenStyle style) {
    if (style == style_) return;
    style_ = style;
    Changed();
}

plat::Pen TPen::Handle() const {
    plat::Pen p;
    // psClear maps to the null pen; so would any style not listed.
    p.style = style_ == TPenStyle::psSolid  ? plat::PenStyle::Solid
              : style_ == TPenStyle::psDash ? plat::PenStyle::Dash
              : style_ == TPenStyle::psDot  ? plat::PenStyle::Dot
                                            : plat::PenStyle::Null;
    p.width = width_;
    p.color = color_;
    return p;
}

// --- TBrush ---

void TIcon::Assign(const TPersistent& source) {
    const TIcon* icon = dynamic_cast<const TIcon*>(&source);
    if (!icon) {
        TGraphicsObject::Assign(source);
        return;
    }
    // Goes through SetImage, so listeners are told even when the image is the same.
    SetImage(icon->image_);
}

void TIcon::SetImage(plat::Surface image) {
    // Always notifies; there is no check for equality.
    image_ = std::move(image);
    Changed();
}

void TBrush::Assign(const TPersistent& source) {
    const TBrush* b = dynamic_cast<const TBrush*>(&source);
    if (!b) {
        TGraphicsObject::Assign(source);
        return;
    }
    color_ = b->color_;
    style_ = b->style_;
    Changed();
}

void TBrush::SetColor(TColor color) {
    // Setting a colour also makes the brush solid, so setting the same colour on a clear brush
    // still changes it and notifies.
    if (color == color_ && style_ == TBrushStyle::bsSolid) return;
    color_ = color;
    style_ = TBrushStyle::bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
    if (style == style_) return;
    style_ = style;
    Changed();
}

plat::Brush TBrush::Handle() const {
    plat::Brush b;
    // Every style other than bsSolid maps to the null brush.
    b.style = style_ == TBrushStyle::bsSolid ? plat::BrushStyle::Solid : plat::BrushStyle::Null;
    b.color = color_;
    return b;
}

// --- TCanvas ---

void TCanvas::SetHandle(plat::Dc* dc) { dc_ = dc; }

TCanvasBinding::TCanvasBinding(TCanvas& canvas, plat::Dc& dc, const TFont& font, TColor color)
    : canvas_(canvas), previous_(canvas.Handle()) {
    canvas_.Font().Assign(font);
    // SetColor makes the brush solid, so a bound canvas always starts with an opaque background.
    canvas_.Brush().SetColor(color);
    // The context is bound last, after font and brush are set.
    canvas_.SetHandle(&dc);
}

void TCanvas::Prepare() {
    dc_->selectFont(font_.Handle());
    dc_->setTextColor(font_.Color());
    dc_->setPen(pen_.Handle());
    dc_->setBrush(brush_.Handle());
    // A clear brush draws text without a background. Otherwise the background is filled with the
    // brush colour.
    if (brush_.Style() == TBrushStyle::bsClear) {
        dc_->setBkMode(plat::BkMode::Transparent);
    } else {
        dc_->setBkMode(plat::BkMode::Opaque);
        dc_->setBkColor(brush_.Color());
    }
}

void TCanvas::FillRect(const plat::Rect& r) {
    // The fill uses the brush colour directly without Prepare. A clear brush fills nothing.
    if (!dc_ || brush_.Style() == TBrushStyle::bsClear) return;
    dc_->fillRect(r, brush_.Color());
}

void TCanvas::FrameRect(const plat::Rect& r) {
    if (!dc_) return;
    // The frame uses the brush colour even when the brush is clear.
    dc_->frameRect(r, brush_.Color());
}

void TCanvas::Rectangle(const plat::Rect& r) {
    if (!dc_) return;
    Prepare();
    dc_->rectangle(r);
}

void TCanvas::Ellipse(const plat::Rect& r) {
    if (!dc_) return;
    Prepare();
    dc_->ellipse(r);
}

void TCanvas::MoveTo(int x, int y) {
    // The position is kept even without a context, so a later LineTo on a bound canvas starts from
    // it.
    penPos_ = {x, y};
    if (dc_) dc_->moveTo(penPos_);
}

void TCanvas::LineTo(int x, int y) {
    if (dc_) {
        Prepare();
        // The line starts from the canvas's own position, whatever position the context held.
        dc_->moveTo(penPos_);
        dc_->lineTo({x, y});
    }
    // Updated even when nothing is drawn, so a following LineTo continues from here.
    penPos_ = {x, y};
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    if (!dc_) return;
    Prepare();
    dc_->textOut({x, y}, text);
    // The pen position moves to the end of the text. For example, text 40 wide drawn at x=10
    // leaves it at 50.
    penPos_ = {x + dc_->textExtent(text).cx, y};
}

void TCanvas::TextRect(const plat::Rect& r, int x, int y, std::string_view text) {
    if (!dc_) return;
    plat::DcStateSaver saved(*dc_);
    // The clip keeps both the fill and the text inside r.
    dc_->intersectClipRect(r);
    // The background is filled with the brush before the text. The text is then drawn
    // transparently over that fill.
    FillRect(r);
    Prepare();
    dc_->setBkMode(plat::BkMode::Transparent);
    dc_->textOut({x, y}, text);
}

int TCanvas::DrawText(std::string_view text, plat::Rect& r, unsigned flags) {
    if (!dc_) return 0;
    Prepare();
    // Returns the platform's result, or 0 without a context.
    return dc_->drawText(text, r, flags);
}

plat::Size TCanvas::TextExtent(std::string_view text) {
    if (dc_) {
        // Only the font is selected, because measuring needs neither pen nor brush.
        dc_->selectFont(font_.Handle());
        return dc_->textExtent(text);
    }
    // Measuring needs no target: a memory context serves.
    plat::Dc memory;
    memory.selectFont(font_.Handle());
    return memory.textExtent(text);
}

void TCanvas::Draw(int x, int y, plat::Bitmap& bitmap) {
    if (!dc_) return;
    plat::Dc memory;
    // The bitmap is drawn at its own size through a memory context, with its top-left corner at
    // x,y.
    memory.selectBitmap(&bitmap);
    plat::bitBlt(*dc_, x, y, bitmap.width(), bitmap.height(), &memory, 0, 0);
}

void TCanvas::CopyRect(const plat::Rect& dest, TCanvas& source, const plat::Rect& sourceRect) {
    // Both canvases need a bound context. The source rectangle is stretched to fit dest.
    if (!dc_ || !source.dc_) return;
    plat::stretchBlt(*dc_, dest.left, dest.top, dest.width(), dest.height(), *source.dc_, sourceRect.left,
                     sourceRect.top, sourceRect.width(), sourceRect.height());
}

// Without a context the answer is clNone.
TColor TCanvas::Pixel(int x, int y) const { return dc_ ? dc_->getPixel({x, y}) : clNone; }

void TCanvas::SetPixel(int x, int y, TColor color) {
    // Without a context the call does nothing.
    if (dc_) dc_->setPixel({x, y}, color);
}

// Enum names and property setters that descriptions can name, such as Font.Style = [fsBold].
static const bool registered =
    RegisterEnum<TFontStyle>({{"fsBold", TFontStyle::fsBold},
                              {"fsItalic", TFontStyle::fsItalic},
                              {"fsUnderline", TFontStyle::fsUnderline},
                              {"fsStrikeOut", TFontStyle::fsStrikeOut}}) &&
    RegisterEnum<TPenStyle>({{"psSolid", TPenStyle::psSolid},
                             {"psDash", TPenStyle::psDash},
                             {"psDot", TPenStyle::psDot},
                             {"psClear", TPenStyle::psClear}}) &&
    RegisterEnum<TBrushStyle>({{"bsSolid", TBrushStyle::bsSolid}, {"bsClear", TBrushStyle::bsClear}}) &&
    RegisterClass<TGraphicsObject>("TGraphicsObject", "TPersistent").Done() &&
    RegisterClass<TFont>("TFont", "TGraphicsObject")
        .Property("Charset", &TFont::SetCharset)
        .Property("Color", &TFont::SetColor)
        .Property("Height", &TFont::SetHeight)
        .Property("Name", &TFont::SetName)
        .Property("Size", &TFont::SetSize)
        .Property("Style", &TFont::SetStyle)
        .Done() &&
    RegisterClass<TPen>("TPen", "TGraphicsObject")
        .Property("Color", &TPen::SetColor)
        .Property("Style", &TPen::SetStyle)
        .Property("Width", &TPen::SetWidth)
        .Done() &&
    RegisterClass<TBrush>("TBrush", "TGraphicsObject")
        .Property("Color", &TBrush::SetColor)
        .Property("Style", &TBrush::SetStyle)
        .Done();

// Colour and character-set identifiers of the descriptions.
static const bool identsRegistered = [] {
    // Lets descriptions write Color = clBtnFace or Font.Charset = RUSSIAN_CHARSET in place of
    // numbers.
    const std::pair<const char*, std::int64_t> idents[] = {
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
        {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
        {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
        {"clNone", clNone}, {"clDefault", clDefault}, {"clScrollBar", clScrollBar},
        {"clBackground", clBackground}, {"clActiveCaption", clActiveCaption},
        {"clInactiveCaption", clInactiveCaption}, {"clMenu", clMenu}, {"clWindow", clWindow},
        {"clWindowFrame", clWindowFrame}, {"clMenuText", clMenuText}, {"clWindowText", clWindowText},
        {"clCaptionText", clCaptionText}, {"clActiveBorder", clActiveBorder},
        {"clInactiveBorder", clInactiveBorder}, {"clAppWorkSpace", clAppWorkSpace},
        {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText}, {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow}, {"clGrayText", clGrayText}, {"clBtnText", clBtnText},
        {"clInactiveCaptionText", clInactiveCaptionText}, {"clBtnHighlight", clBtnHighlight},
        {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight}, {"clInfoText", clInfoText},
        {"clInfoBk", clInfoBk}, {"clHotLight", clHotLight},
        {"clGradientActiveCaption", clGradientActiveCaption},
        {"clGradientInactiveCaption", clGradientInactiveCaption}, {"clMenuHighlight", clMenuHighlight},
        {"clMenuBar", clMenuBar}, {"DEFAULT_CHARSET", DEFAULT_CHARSET}, {"ANSI_CHARSET", ANSI_CHARSET},
        {"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
    };
    // Each name is registered as an integer identifier constant.
    for (auto& [name, value] : idents) RegisterIdentConstant(name, value);
    return true;
}();
