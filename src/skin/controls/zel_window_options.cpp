/*
 * Copies and change notices for the option objects of skinned windows. Blending and shadow route
 * every change through Take, which raises OnChange once, and only when either value differs; the
 * group assigns its three members in turn. Dragging and snapping options copy their fields with no
 * event. Registration makes every class and enum here known by name.
 */
#include "skin/controls/zel_window_options.h"

#include <algorithm>

#include "runtime/ClassRegistry.h"

void TZelBlending::Assign(const TPersistent& source) {
    // A source of another type goes to the base class.
    const auto* other = dynamic_cast<const TZelBlending*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // Both values pass through Take together, so a copy changing both raises OnChange once.
    Take(other->enabled_, other->value_);
}

void TZelBlending::SetEnabled(bool v) { Take(v, value_); }

// Clamped: -10 gives 0 and 300 gives 255.
void TZelBlending::SetValue(int v) { Take(enabled_, std::clamp(v, 0, 255)); }

void TZelBlending::Take(bool enabled, int value) {
    // An unchanged pair raises no event.
    if (enabled == enabled_ && value == value_) return;
    enabled_ = enabled;
    value_ = value;
    if (OnChange) OnChange(this);
}

void TZelShadow::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TZelShadow*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    Take(other->enabled_, other->size_);
}

void TZelShadow::SetEnabled(bool v) { Take(v, size_); }

void TZelShadow::SetSize(int v) {
    // Kept at 0 or more: a shadow enabled later must not grow the frame past its window.
    Take(v <= 0 ? false : enabled_, std::clamp(v, 0, 20));
}

void TZelShadow::Take(bool enabled, int size) {
    if (enabled == enabled_ && size == size_) return;
    enabled_ = enabled;
    size_ = size;
    if (OnChange) OnChange(this);
}

void TZelFormOptions::Assign(const TPersistent& source) {
    auto* other = dynamic_cast<const TZelFormOptions*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // Each member's Assign raises that member's own OnChange where it has one.
    animation_.Assign(other->animation_);
    blending_.Assign(other->blending_);
    shadow_.Assign(other->shadow_);
}

void TZelDragging::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TZelDragging*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // Plain field copies: no setter clamps and no change event.
    moveable_ = other->moveable_;
    sizeable_ = other->sizeable_;
    dragMode_ = other->dragMode_;
}

void TZelGravitation::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TZelGravitation*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    enabled_ = other->enabled_;
    size_ = other->size_;
    snapToDesktop_ = other->snapToDesktop_;
    snapToForms_ = other->snapToForms_;
    ownedForm_ = other->ownedForm_;
}

// Enums first, then each option class with its setters; && short-circuits, so a failed step skips
// all after it.
static const bool registered =
    RegisterEnum<TZelBorderIcon>({{"biClose", TZelBorderIcon::biClose},
                                  {"biSystemMenu", TZelBorderIcon::biSystemMenu},
                                  {"biMinimize", TZelBorderIcon::biMinimize},
                                  {"biMaximize", TZelBorderIcon::biMaximize},
                                  {"biHelp", TZelBorderIcon::biHelp},
                                  {"biRollUp", TZelBorderIcon::biRollUp},
                                  {"biTray", TZelBorderIcon::biTray},
                                  {"biTop", TZelBorderIcon::biTop},
                                  {"biCustom", TZelBorderIcon::biCustom}}) &&
    RegisterEnum<TZelDragMode>({{"dmOutline", TZelDragMode::dmOutline},
                                {"dmFullDrag", TZelDragMode::dmFullDrag},
                                {"dmSystem", TZelDragMode::dmSystem}}) &&
    RegisterClass<TZelBlending>("TZelBlending", "TPersistent")
        .Property("Enabled", &TZelBlending::SetEnabled)
        .Property("Value", &TZelBlending::SetValue)
        .Done() &&
    RegisterClass<TZelShadow>("TZelShadow", "TPersistent")
        .Property("Enabled", &TZelShadow::SetEnabled)
        .Property("Size", &TZelShadow::SetSize)
        .Done() &&
    RegisterClass<TZelFormOptions>("TZelFormOptions", "TPersistent")
        .Object("Animation", &TZelFormOptions::Animation)
        .Object("Blending", &TZelFormOptions::Blending)
        .Object("Shadow", &TZelFormOptions::Shadow)
        .Done() &&
    RegisterClass<TZelDragging>("TZelDragging", "TPersistent")
        .Property("Moveable", &TZelDragging::SetMoveable)
        .Property("Sizeable", &TZelDragging::SetSizeable)
        .Property("DragMode", &TZelDragging::SetDragMode)
        .Done() &&
    RegisterClass<TZelGravitation>("TZelGravitation", "TPersistent")
        .Property("Enabled", &TZelGravitation::SetEnabled)
        .Property("Size", &TZelGravitation::SetSize)
        .Property("SnapToDesktop", &TZelGravitation::SetSnapToDesktop)
        .Property("SnapToForms", &TZelGravitation::SetSnapToForms)
        .Property("OwnedForm", &TZelGravitation::SetOwnedForm)
        .Done();
