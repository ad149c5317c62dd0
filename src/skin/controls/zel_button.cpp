/*
 * Implements the skinned push button: property setters that repaint on change, a press tracked
 * through mouse capture or the Space key, Enter, Escape and accelerator handling from the dialog
 * messages, and painting by the chosen theme or by a plain raised face. FaceState and TextState
 * turn the pressed, hot, focus and default flags into the state number that the theme and the font
 * table read. Place lays out the caption and the glyph, and PaintGlyph cuts the current image from
 * the glyph strip.
 */
#include "skin/controls/zel_button.h"

#include <algorithm>

#include "platform/os/codepage.h"
#include "runtime/ClassRegistry.h"
#include "skin/controls/zel_control_text.h"

namespace {

// A glyph image in shades of grey; key-coloured pixels stay transparent.
void MakeGrey(TZelBitmap& image) {
    for (int y = 0; y < image.Height(); ++y) {
        zel::Pixel* row = image.ScanLine(y);
        for (int x = 0; x < image.Width(); ++x) {
            const zel::Pixel p = row[x];
            if (zel::isKeyPixel(p)) continue;
            // The weights 77, 150 and 29 sum to 256, so the shift divides by 256: white stays 255,
            // and pure red gives 255*77>>8 = 76; the alpha bits are kept.
            const zel::Pixel grey = (((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 150 + (p & 0xFF) * 29) >> 8;
            row[x] = (p & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
        }
    }
}

}  // namespace

// A new button is 75 by 25, double-buffered, takes the tab stop, and repaints whenever its font
// options change.
TZelButton::TZelButton(TComponent* owner) : TZelControl(owner) {
    SetBounds(0, 0, 75, 25);
    SetColor(clBtnFace);
    SetTabStop(true);
    SetPerformance(TZelPerformance::pfDoubleBuffer);
    fontOptions_.OnChange = [this](TObject*) { Invalidate(); };
}

void TZelButton::SetAlignment(TAlignment v) {
    if (v == alignment_) return;
    alignment_ = v;
    Invalidate();
}

void TZelButton::SetWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    Invalidate();
}

void TZelButton::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    Invalidate();
}

void TZelButton::SetDefault(bool v) {
    default_ = v;
    // Recomputes the active default against the focused control, counted only when it sits on the
    // same form; otherwise null makes the button active exactly when it is the default.
    TWinControl* focused = FindControl(plat::focus());
    FocusMovedTo(focused && GetParentForm(focused) == GetParentForm(this) ? focused : nullptr);
}

void TZelButton::SetGlyphData(const std::vector<std::uint8_t>& record) {
    // An empty record clears the glyph; otherwise the bytes are loaded as a bitmap from a stream
    // rewound to its start.
    if (record.empty()) {
        glyph_.Assign(TZelBitmap());
    } else {
        TMemoryStream stream;
        stream.WriteBuffer(record.data(), std::int64_t(record.size()));
        stream.Seek(0, TSeekOrigin::soBeginning);
        glyph_.LoadFromStream(stream);
    }
    Invalidate();
}

void TZelButton::SetNumGlyphs(int v) {
    // Out-of-range counts are clamped before the comparison: 0 becomes 1 and 7 becomes 4.
    v = std::clamp(v, 1, 4);
    if (v == numGlyphs_) return;
    numGlyphs_ = v;
    Invalidate();
}

void TZelButton::SetLayout(TButtonLayout v) {
    if (v == layout_) return;
    layout_ = v;
    Invalidate();
}

void TZelButton::SetSpacing(int v) {
    if (v == spacing_) return;
    spacing_ = v;
    Invalidate();
}

void TZelButton::SetBlackAndWhiteGlyph(bool v) {
    if (v == blackAndWhiteGlyph_) return;
    blackAndWhiteGlyph_ = v;
    Invalidate();
}

void TZelButton::SetImages(TComponent* v) {
    if (v == images_) return;
    // The free notification follows the pointer, so Notification clears it when that component is
    // destroyed.
    if (images_) RemoveFreeNotification(images_);
    images_ = v;
    if (images_) FreeNotification(images_);
}

void TZelButton::Notification(TComponent* component, TOperation operation) {
    TZelControl::Notification(component, operation);
    if (operation == TOperation::Remove && component == images_) images_ = nullptr;
}

std::uint8_t TZelButton::FaceState() const {
    // Checked in priority order: disabled over pressed over hot over focused over the active
    // default, so a disabled button under the pointer still reads 3.
    if (!Enabled()) return 3;
    if (pressed_) return 2;
    if (Hot()) return 1;
    if (HasFocus()) return 4;
    if (activeDefault_) return 6;
    return 0;
}

// The caption has no look of its own for the active default.
std::uint8_t TZelButton::TextState() const {
    const std::uint8_t state = FaceState();
    return state == 6 ? 0 : state;
}

// The row just below the client area counts as inside, so a release on the bottom edge still clicks.
bool TZelButton::Inside(int x, int y) const { return x >= 0 && x < ClientWidth() && y >= 0 && y <= ClientHeight(); }

void TZelButton::SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    Invalidate();
}

// Capture is released only if this window still holds it; a capture already taken by another
// window is left alone.
void TZelButton::CancelPress() {
    tracking_ = false;
    SetPressed(false);
    if (HandleAllocated() && plat::capture() == WindowHandle()) plat::releaseCapture();
}

void TZelButton::FocusMovedTo(TWinControl* focused) {
    // Focus on any skinned button makes only that button active; focus elsewhere, or none, hands
    // the role to the default. Example: a default OK with focus in an edit is active; tabbing to a
    // Cancel button makes Cancel active and OK not.
    const bool active = dynamic_cast<TZelButton*>(focused) ? focused == this : default_;
    if (active == activeDefault_) return;
    activeDefault_ = active;
    Invalidate();
}

plat::LResult TZelButton::DialogCode() const {
    // Tells the dialog handling that this is a button, and whether it currently acts as the
    // default push button.
    return plat::dlgc::Button | (activeDefault_ ? plat::dlgc::DefPushButton : plat::dlgc::UndefPushButton);
}

void TZelButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The button decides on its click itself when the mouse button is released.
    clicked_ = false;
    // Only the left button of an enabled button starts a press; capture makes the release reach
    // this control even when it happens outside it.
    if (button == TMouseButton::mbLeft && Enabled()) {
        if (CanFocus()) SetFocus();
        tracking_ = true;
        plat::setCapture(Handle());
        SetPressed(true);
    }
    TZelControl::MouseDown(button, shift, x, y);
}

void TZelButton::MouseMove(TShiftState shift, int x, int y) {
    // While tracking, the pressed look follows the pointer: it pops up when the pointer leaves and
    // goes down again when it returns.
    if (tracking_) SetPressed(Inside(x, y));
    TZelControl::MouseMove(shift, x, y);
}

void TZelButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // The click is decided before CancelPress, which clears the tracking_ flag this test reads.
    const bool click = button == TMouseButton::mbLeft && tracking_ && Inside(x, y);
    if (button == TMouseButton::mbLeft && tracking_) CancelPress();
    TZelControl::MouseUp(button, shift, x, y);
    // Last: the click's handler may close or free the form.
    if (click) Click();
}

void TZelButton::KeyDown(unsigned short& key, TShiftState shift) {
    // Alt+Space is left alone; Space only presses here, and the click comes with the release.
    if (key == plat::vk::Space && !shift.Contains(TShiftStateFlag::ssAlt) && Enabled()) SetPressed(true);
    TZelControl::KeyDown(key, shift);
}

void TZelButton::KeyUp(unsigned short& key, TShiftState shift) {
    TZelControl::KeyUp(key, shift);
    // The base handler runs first. A Space release clicks only after a keyboard press, not while a
    // mouse press is tracked, and key is zeroed so the release goes no further.
    if (key != plat::vk::Space || !pressed_ || tracking_) return;
    SetPressed(false);
    key = 0;
    Click();
}

void TZelButton::WndProc(TMessage& message) {
    switch (message.Msg) {
        case plat::msg::CaptureChanged:
            // Losing capture to another window ends the press without a click.
            if (tracking_ && TWMCaptureChanged::From(message).Gainer != WindowHandle()) CancelPress();
            break;
        case cm::DialogKey: {
            const unsigned short key = TWMKey::From(message).CharCode;
            // Enter clicks the active default or the focused button, and Escape clicks a cancel
            // button; Result 1 claims the key and the base handler is skipped.
            const bool enter = key == plat::vk::Return && (activeDefault_ || HasFocus());
            const bool escape = key == plat::vk::Escape && cancel_;
            if ((enter || escape) && CanFocus()) {
                message.Result = 1;
                Click();
                return;
            }
            break;
        }
        case cm::DialogChar:
            // A character matching the caption's accelerator focuses and clicks the button.
            if (ZelIsAccel(TWMChar::From(message).CharCode, Caption()) && CanFocus()) {
                message.Result = 1;
                SetFocus();
                Click();
                return;
            }
            break;
        // Keeps the active default in step with each focus move.
        case cm::FocusChanged: FocusMovedTo(TCMFocusChanged::From(message).Focused); break;
        default: break;
    }
    TZelControl::WndProc(message);
}

void TZelButton::MouseEnter() {
    // The hot flag feeds FaceState, so entering and leaving both repaint.
    TZelControl::MouseEnter();
    Invalidate();
}

void TZelButton::MouseLeave() {
    TZelControl::MouseLeave();
    Invalidate();
}

void TZelButton::DoExit() {
    // Losing the focus mid-press, as with Space held while tabbing away, ends the press without a
    // click.
    CancelPress();
    TZelControl::DoExit();
}

void TZelButton::EnabledChanged() {
    // Disabling the button mid-press drops the press.
    if (!Enabled()) CancelPress();
    TZelControl::EnabledChanged();
}

void TZelButton::Click() {
    if (TCustomForm* form = GetParentForm(this)) {
        // The close kind closes the form; every other kind sets the form's modal result, mrNone
        // included, before the base click.
        if (kind_ == TBitBtnKind::bkClose) {
            form->Close();
        } else {
            form->SetModalResult(modalResult_);
        }
    }
    TZelControl::Click();
}

plat::Size TZelButton::GlyphSize() const {
    // The strip is split into NumGlyphs equal images: a 64-wide strip with 4 glyphs gives 16-wide
    // images. A zero width or height means no glyph, and Place then adds no spacing.
    const int width = glyph_.Empty() ? 0 : glyph_.Width() / numGlyphs_;
    if (width <= 0 || glyph_.Height() <= 0) return {0, 0};
    return {width, glyph_.Height()};
}

TZelButton::Content TZelButton::Place(plat::Dc& dc) const {
    const plat::Size glyph = GlyphSize();
    const int space = glyph.cx > 0 ? spacing_ : 0;
    const AnsiString caption = Caption();
    // With word wrap, the text box is the button less the spacing, the glyph and a 10-pixel
    // margin; otherwise it is the caption's extent in the selected font.
    plat::Size text = wordWrap_ ? plat::Size{Width() - spacing_ - glyph.cx - 10, Height() - spacing_ - glyph.cy - 10}
                                : dc.textExtentW(plat::cp1251ToUtf16(caption));
    // The caption is measured with its "&"; one without gets the width of one all the same, and an
    // empty one loses two pixels at its left edge.
    if (caption.find('&') == AnsiString::npos) text.cx += dc.textExtentW(u"&").cx;
    if (caption.empty()) text.cx -= 2;
    text = {std::max(0, text.cx), std::max(0, text.cy)};

    const bool beside = layout_ == TButtonLayout::blGlyphLeft || layout_ == TButtonLayout::blGlyphRight;
    // Worked example: Width 75, Height 25, centred, glyph left, glyph 16x16, spacing 4, text 40x13
    // gives width 60 and height 16, x = (75-60)/2 = 7 and y = (25-16)/2 = 4; the glyph sits at
    // (7,4) and the text at (27,5).
    const int width = beside ? text.cx + space + glyph.cx : std::max(text.cx, glyph.cx);
    const int height = beside ? std::max(text.cy, glyph.cy) : text.cy + space + glyph.cy;
    int x = alignment_ == TAlignment::taLeftJustify    ? 4
            : alignment_ == TAlignment::taRightJustify ? Width() - 4 - width
                                                       : (Width() - width) / 2;
    int y = (Height() - height) / 2;
    // Pressed content shifts one pixel right and down.
    if (pressed_) {
        ++x;
        ++y;
    }

    Content c;
    switch (layout_) {
        case TButtonLayout::blGlyphLeft:
            c.glyph = plat::Rect::fromSize(x, y + (height - glyph.cy) / 2, glyph.cx, glyph.cy);
            c.text = plat::Rect::fromSize(x + glyph.cx + space, y + (height - text.cy) / 2, text.cx, text.cy);
            break;
        case TButtonLayout::blGlyphRight:
            c.text = plat::Rect::fromSize(x, y + (height - text.cy) / 2, text.cx, text.cy);
            c.glyph = plat::Rect::fromSize(x + text.cx + space, y + (height - glyph.cy) / 2, glyph.cx, glyph.cy);
            break;
        case TButtonLayout::blGlyphTop:
            c.glyph = plat::Rect::fromSize(x + (width - glyph.cx) / 2, y, glyph.cx, glyph.cy);
            c.text = plat::Rect::fromSize(x + (width - text.cx) / 2, y + glyph.cy + space, text.cx, text.cy);
            break;
        case TButtonLayout::blGlyphBottom:
            c.text = plat::Rect::fromSize(x + (width - text.cx) / 2, y, text.cx, text.cy);
            c.glyph = plat::Rect::fromSize(x + (width - glyph.cx) / 2, y + text.cy + space, glyph.cx, glyph.cy);
            break;
    }
    return c;
}

void TZelButton::PaintControl() {
    plat::Dc& dc = *Canvas().Handle();
    // A theme is chosen only where it defines the button for this object; an empty choice means
    // the plain look.
    const TZelThemeChoice choice = ThemeUse().Choose(
        [](TZelTheme& theme, const AnsiString& object) { return theme.IsButtonDefined(0, object); });
    const plat::Rect all{0, 0, Width(), Height()};
    ZelPaintBackground(*this, dc, bool(choice),
                       choice ? choice.Theme->IsButtonTransparent(0, choice.Object) : transparent_);
    PaintFace(dc, choice);

    TFont font;
    if (choice) {
        static constexpr int kFontOfState[] = {zelfont::ButtonTextNormal, zelfont::ButtonTextHot,
                                               zelfont::ButtonTextPressed, zelfont::ButtonTextDisabled,
                                               zelfont::ButtonTextFocused};
        // TextState yields 0 to 4, matching the five entries of the table.
        font.Assign(choice.Theme->Fonts().ObjectFont(kFontOfState[TextState()], ThemeObject()));
    } else {
        font.Assign(Font());
    }
    fontOptions_.Apply(font);
    // The saver restores the dc's font and other state once this paint ends.
    plat::DcStateSaver saved(dc);
    ZelSelectFont(dc, font);
    const Content content = Place(dc);
    const WideString text = plat::cp1251ToUtf16(Caption());
    const unsigned flags =
        plat::dt::Center | (wordWrap_ ? plat::dt::WordBreak : plat::dt::VCenter | plat::dt::SingleLine);
    if (choice) {
        choice.Theme->DrawButtonText(0, dc, choice.Object, MakeTextInfo(content.text, text, flags),
                                     {all, TextState()});
    } else {
        ZelDrawPlainText(dc, text, content.text, flags, Enabled());
    }
    // The glyph is drawn after the caption, and only when Place gave it a non-empty rectangle.
    if (!content.glyph.empty()) PaintGlyph(dc, choice, content.glyph);
}

void TZelButton::PaintFace(plat::Dc& dc, const TZelThemeChoice& choice) {
    const plat::Rect all{0, 0, Width(), Height()};
    if (choice) {
        choice.Theme->DrawButton(0, Canvas(), choice.Object, {all, FaceState()});
        return;
    }
    plat::Rect face = all;
    // Focus or the active default adds a black outer frame, and the face shrinks by one pixel
    // inside it.
    if (HasFocus() || activeDefault_) {
        dc.frameRect(face, clBlack);
        face = face.inflate(-1, -1);
    }
    // A pressed button shows a single shadow frame; otherwise two rings give the raised look.
    if (pressed_) {
        dc.frameRect(face, clBtnShadow);
    } else {
        ZelDrawEdgeRing(dc, face, clBtnHighlight, clBlack);
        ZelDrawEdgeRing(dc, face.inflate(-1, -1), clBtnFace, clBtnShadow);
    }
    if (HasFocus()) dc.drawFocusRect(ClientRect().inflate(-4, -4));
}

// The image for the state (disabled second, pressed third, when there are that many), its
// bottom-left pixel made transparent; a single image is greyed when disabled.
void TZelButton::PaintGlyph(plat::Dc& dc, const TZelThemeChoice& choice, const plat::Rect& where) {
    const plat::Size size = GlyphSize();
    // With three images, disabled picks 1, pressed picks 2, and anything else picks 0; with one
    // image, a disabled button uses image 0 greyed.
    int index = 0;
    if (!Enabled() && numGlyphs_ > 1) {
        index = 1;
    } else if (pressed_ && numGlyphs_ > 2) {
        index = 2;
    }
    TZelBitmap image;
    image.SetSize(size.cx, size.cy);
    glyph_.DrawTo(image, 0, 0, plat::Rect::fromSize(index * size.cx, 0, size.cx, size.cy));
    // The transparent colour comes from the whole strip's bottom-left pixel, which lies in the
    // first image.
    image.SetTransparentColor(glyph_.GetPixel(0, glyph_.Height() - 1));
    if ((!Enabled() && numGlyphs_ == 1) || (blackAndWhiteGlyph_ && !Hot())) MakeGrey(image);
    if (choice) {
        choice.Theme->DrawButtonGlyph(0, Canvas(), choice.Object, {where, &image, zeltext::Center},
                                      {{0, 0, Width(), Height()}, TextState()});
    } else {
        image.Draw(dc, where.left, where.top);
    }
}

// Runs at load: the && chain runs left to right and stops at the first registration that returns
// false.
static const bool registered =
    RegisterEnum<TButtonLayout>({{"blGlyphLeft", TButtonLayout::blGlyphLeft},
                                 {"blGlyphRight", TButtonLayout::blGlyphRight},
                                 {"blGlyphTop", TButtonLayout::blGlyphTop},
                                 {"blGlyphBottom", TButtonLayout::blGlyphBottom}}) &&
    RegisterEnum<TBitBtnKind>({{"bkCustom", TBitBtnKind::bkCustom},
                               {"bkOK", TBitBtnKind::bkOK},
                               {"bkCancel", TBitBtnKind::bkCancel},
                               {"bkHelp", TBitBtnKind::bkHelp},
                               {"bkYes", TBitBtnKind::bkYes},
                               {"bkNo", TBitBtnKind::bkNo},
                               {"bkClose", TBitBtnKind::bkClose},
                               {"bkAbort", TBitBtnKind::bkAbort},
                               {"bkRetry", TBitBtnKind::bkRetry},
                               {"bkIgnore", TBitBtnKind::bkIgnore},
                               {"bkAll", TBitBtnKind::bkAll}}) &&
    RegisterClass<TZelButton>("TZelButton", "TZelControl")
        .Property("Alignment", &TZelButton::SetAlignment)
        .Property("WordWrap", &TZelButton::SetWordWrap)
        .Property("Transparent", &TZelButton::SetTransparent)
        .Property("Default", &TZelButton::SetDefault)
        .Property("Cancel", &TZelButton::SetCancel)
        .Property("ModalResult", &TZelButton::SetModalResult)
        .Property("Kind", &TZelButton::SetKind)
        .Property("Glyph", &TZelButton::SetGlyphData)
        .Property("NumGlyphs", &TZelButton::SetNumGlyphs)
        .Property("Layout", &TZelButton::SetLayout)
        .Property("Spacing", &TZelButton::SetSpacing)
        .Property("Images", &TZelButton::SetImages)
        .Property("ImageIndex", &TZelButton::SetImageIndex)
        .Property("BlackAndWhiteGlyph", &TZelButton::SetBlackAndWhiteGlyph)
        .Object("FontOptions", &TZelButton::FontOptions)
        .Done();
