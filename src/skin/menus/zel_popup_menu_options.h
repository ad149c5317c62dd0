// How the popup levels of a menu appear: the show effect, translucency and drop shadow of their
// windows, stored in the descriptions of menu bars and popup menus.
#pragma once
#include "runtime/Classes.h"
#include "skin/controls/zel_window_options.h"
#include "skin/effects/zel_animation.h"

class TZelPopupMenuOptions : public TPersistent {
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
