// Option objects of skinned windows, stored in the descriptions of the windows and of the message
// component: translucency, drop shadow, the group of these with the show effect, the mouse rules of
// the frame, edge snapping, and the caption buttons.
#pragma once
#include "runtime/Classes.h"
#include "skin/effects/zel_animation.h"

enum class TZelBorderIcon { biClose, biSystemMenu, biMinimize, biMaximize, biHelp, biRollUp, biTray, biTop, biCustom };
using TZelBorderIcons = TSet<TZelBorderIcon>;

enum class TZelDragMode { dmOutline, dmFullDrag, dmSystem };

// Opacity of the frame and client background: 255 opaque, 0 see-through.
class TZelBlending : public TPersistent {
public:
    void Assign(const TPersistent& source) override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    int Value() const { return value_; }
    void SetValue(int v);  // kept within 0..255
    // Told after either value changed, so that the window can repaint.
    TNotifyEvent OnChange;

private:
    void Take(bool enabled, int value);

    bool enabled_ = false;
    int value_ = 150;
};

class TZelShadow : public TPersistent {
public:
    void Assign(const TPersistent& source) override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    int Size() const { return size_; }
    // Kept within 0..20; a size of 0 or less switches the shadow off.
    void SetSize(int v);
    // Told after either value changed, so that the window can fit its frame to the shadow.
    TNotifyEvent OnChange;

private:
    void Take(bool enabled, int size);

    bool enabled_ = false;
    int size_ = 4;
};

// How a window appears and how it lies over the screen: its show effect, translucency and drop
// shadow. Assigning a group assigns all three.
class TZelFormOptions : public TPersistent {
public:
    void Assign(const TPersistent& source) override;
    TZelAnimation& Animation() { return animation_; }
    TZelBlending& Blending() { return blending_; }
    TZelShadow& Shadow() { return shadow_; }

private:
    TZelAnimation animation_;
    TZelBlending blending_;
    TZelShadow shadow_;
};

class TZelDragging : public TPersistent {
public:
    void Assign(const TPersistent& source) override;
    bool Moveable() const { return moveable_; }
    void SetMoveable(bool v) { moveable_ = v; }
    bool Sizeable() const { return sizeable_; }
    void SetSizeable(bool v) { sizeable_ = v; }
    TZelDragMode DragMode() const { return dragMode_; }
    void SetDragMode(TZelDragMode v) { dragMode_ = v; }

private:
    bool moveable_ = true;
    bool sizeable_ = true;
    TZelDragMode dragMode_ = TZelDragMode::dmFullDrag;
};

// Edge snapping while a window is moved by its caption.
class TZelGravitation : public TPersistent {
public:
    void Assign(const TPersistent& source) override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }
    // How close (in pixels, exclusive) an edge must come to snap.
    int Size() const { return size_; }
    void SetSize(int v) { size_ = v; }
    bool SnapToDesktop() const { return snapToDesktop_; }
    void SetSnapToDesktop(bool v) { snapToDesktop_ = v; }
    bool SnapToForms() const { return snapToForms_; }
    void SetSnapToForms(bool v) { snapToForms_ = v; }
    bool OwnedForm() const { return ownedForm_; }
    void SetOwnedForm(bool v) { ownedForm_ = v; }

private:
    bool enabled_ = true;
    int size_ = 20;
    bool snapToDesktop_ = true;
    bool snapToForms_ = false;
    bool ownedForm_ = false;
};
