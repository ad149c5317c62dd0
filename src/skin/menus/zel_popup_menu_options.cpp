#include "skin/menus/zel_popup_menu_options.h"

#include "runtime/ClassRegistry.h"

void TZelPopupMenuOptions::Assign(const TPersistent& source) {
    auto* other = dynamic_cast<const TZelPopupMenuOptions*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    animation_.Assign(other->animation_);
    blending_.Assign(other->blending_);
    shadow_.Assign(other->shadow_);
}

static const bool registered = RegisterClass<TZelPopupMenuOptions>("TZelPopupMenuOptions", "TPersistent")
                                   .Object("Animation", &TZelPopupMenuOptions::Animation)
                                   .Object("Blending", &TZelPopupMenuOptions::Blending)
                                   .Object("Shadow", &TZelPopupMenuOptions::Shadow)
                                   .Done();
