// The skinned push button: drawn by the theme's button look or as a raised face with a focus
// rectangle; pressed by the left mouse button (tracked while the pointer moves in and out), by
// Space, by Enter when it is the active default or focused, by Escape when it cancels, and by its
// accelerator key. A click sets the modal result of its form.
#pragma once
#include <cstdint>
#include <vector>

#include "runtime/Forms.h"
#include "runtime/StdCtrls.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/controls/zel_control.h"
#include "skin/controls/zel_font_options.h"

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TZelButton : public TZelControl {
public:
    explicit TZelButton(TComponent* owner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool Default() const { return default_; }
    void SetDefault(bool v);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult v) { modalResult_ = v; }
    // Only the close kind acts (a click closes the form); the others keep the caption and result
    // they were given.
    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind v) { kind_ = v; }
    // The glyph: NumGlyphs images side by side (normal, disabled, pressed), stored as a skin bitmap
    // record; its bottom-left pixel is the transparent colour.
    const TZelBitmap& Glyph() const { return glyph_; }
    void SetGlyphData(const std::vector<std::uint8_t>& record);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int v);  // 1..4
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout v);
    int Spacing() const { return spacing_; }
    void SetSpacing(int v);
    // Drawn grey while the pointer is not over the button.
    bool BlackAndWhiteGlyph() const { return blackAndWhiteGlyph_; }
    void SetBlackAndWhiteGlyph(bool v);
    // No image list exists in this system: Images and ImageIndex are kept for the descriptions.
    TComponent* Images() const { return images_; }
    void SetImages(TComponent* v);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int v) { imageIndex_ = v; }
    TZelFontOptions& FontOptions() { return fontOptions_; }

    bool Pressed() const { return pressed_; }
    // The button that Enter presses: the focused button, or the default one while the focus is on
    // a control that is not a button.
    bool ActiveDefault() const { return activeDefault_; }

    void Click() override;
    void WndProc(TMessage& message) override;

protected:
    void PaintControl() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(unsigned short& key, TShiftState shift) override;
    void KeyUp(unsigned short& key, TShiftState shift) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void DoExit() override;
    void EnabledChanged() override;
    void Notification(TComponent* component, TOperation operation) override;
    plat::LResult DialogCode() const override;

private:
    struct Content {
        plat::Rect text, glyph;
    };
    // 0 normal, 1 hot, 2 pressed, 3 disabled, 4 focused, 6 the active default (face only).
    std::uint8_t FaceState() const;
    std::uint8_t TextState() const;
    bool Inside(int x, int y) const;
    void SetPressed(bool pressed);
    // Pressed and tracking end without a click (capture or focus lost, button disabled).
    void CancelPress();
    void FocusMovedTo(TWinControl* focused);
    plat::Size GlyphSize() const;
    // Caption and glyph placed by Alignment and Layout, measured with the dc's font.
    Content Place(plat::Dc& dc) const;
    void PaintFace(plat::Dc& dc, const TZelThemeChoice& choice);
    void PaintGlyph(plat::Dc& dc, const TZelThemeChoice& choice, const plat::Rect& where);

    TAlignment alignment_ = TAlignment::taCenter;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool default_ = false;
    bool cancel_ = false;
    TModalResult modalResult_ = mrNone;
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
    TZelBitmap glyph_;
    int numGlyphs_ = 1;
    TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
    int spacing_ = 4;
    bool blackAndWhiteGlyph_ = false;
    TComponent* images_ = nullptr;
    int imageIndex_ = -1;
    TZelFontOptions fontOptions_;

    bool pressed_ = false;
    bool tracking_ = false;
    bool activeDefault_ = false;
};
