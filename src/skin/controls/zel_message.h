// The message component: how skinned message boxes would look and appear (effect, translucency,
// fonts, frame). The program stores one on its progress window but shows no message through it, so
// the component only keeps its settings.
#pragma once
#include "runtime/Forms.h"
#include "runtime/Graphics.h"
#include "skin/controls/zel_window_options.h"
#include "skin/effects/zel_animation.h"

class TZelMessage : public TComponent {
public:
    explicit TZelMessage(TComponent* owner);

    TZelAnimation& Animation() { return animation_; }
    TZelBlending& Blending() { return blending_; }
    TZelShadow& Shadow() { return shadow_; }
    TZelDragging& Dragging() { return dragging_; }
    TFont& ButtonFont() { return buttonFont_; }
    TFont& MessageFont() { return messageFont_; }

    TZelBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TZelBorderIcons v) { borderIcons_ = v; }
    bool Global() const { return global_; }
    void SetGlobal(bool v) { global_ = v; }
    TPosition Position() const { return position_; }
    void SetPosition(TPosition v) { position_ = v; }
    bool ShowButtonGlyph() const { return showButtonGlyph_; }
    void SetShowButtonGlyph(bool v) { showButtonGlyph_ = v; }
    bool ShowIconImage() const { return showIconImage_; }
    void SetShowIconImage(bool v) { showIconImage_ = v; }
    bool ShowHints() const { return showHints_; }
    void SetShowHints(bool v) { showHints_ = v; }
    bool StayOnTop() const { return stayOnTop_; }
    void SetStayOnTop(bool v) { stayOnTop_ = v; }

private:
    TZelAnimation animation_;
    TZelBlending blending_;
    TZelShadow shadow_;
    TZelDragging dragging_;
    TFont buttonFont_;
    TFont messageFont_;
    TZelBorderIcons borderIcons_{TZelBorderIcon::biClose};
    bool global_ = false;
    TPosition position_ = TPosition::poScreenCenter;
    bool showButtonGlyph_ = true;
    bool showIconImage_ = true;
    bool showHints_ = false;
    bool stayOnTop_ = false;
};
