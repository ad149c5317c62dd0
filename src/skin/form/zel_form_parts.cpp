/*
 * Maps border styles, icons and window state to the theme's window kind and to the set of caption
 * buttons, and maps frame parts to caption buttons and to platform hit-test answers. Several
 * checks rely on the numeric order of the zelpart constants: button parts run from Close to
 * SysMenu, and sizing parts lie in two ranges on either side of Border. ZelPresentPart uses
 * ZelPartOfButton to decide whether any present button stands behind a button part.
 */
#include "skin/form/zel_form_parts.h"

#include <cstdlib>

#include "platform/window/messages.h"
#include "skin/themes/zel_theme.h"

int ZelWindowKind(TZelBorderStyle style) {
    switch (style) {
        case TZelBorderStyle::bsStandard: return 0;
        case TZelBorderStyle::bsDialog: return 1;
        case TZelBorderStyle::bsBorder: return 2;
        case TZelBorderStyle::bsNone: return 4;
        case TZelBorderStyle::bsToolWindow: return 6;
    }
    // Unknown values fall back to the standard kind's number.
    return 0;
}

std::uint16_t ZelCaptionButtons(TZelBorderStyle style, TZelBorderIcons icons, TZelWindowState state) {
    // Borderless and bordered frames have no caption, and so no buttons.
    if (style == TZelBorderStyle::bsNone || style == TZelBorderStyle::bsBorder) return 0;
    // The mask starts from a fixed value and is only cleared, so a kind can be shown only if it is
    // in that mask.
    std::uint16_t bits = 8191;
    auto drop = [&bits](std::initializer_list<int> kinds) {
        for (int k : kinds) bits &= std::uint16_t(~(1u << k));
    };
    using namespace zelbutton;
    if (!icons.Contains(TZelBorderIcon::biSystemMenu)) drop({SysMenu});
    if (!icons.Contains(TZelBorderIcon::biClose)) drop({Close});
    if (!icons.Contains(TZelBorderIcon::biHelp)) drop({Help});
    // A missing icon clears both kinds of its pair, whatever the state.
    if (!icons.Contains(TZelBorderIcon::biMinimize)) drop({Minimize, RestoreFromMin});
    if (!icons.Contains(TZelBorderIcon::biMaximize)) drop({Maximize, RestoreFromMax});
    if (!icons.Contains(TZelBorderIcon::biRollUp)) drop({RollUp, RollDown});
    if (!icons.Contains(TZelBorderIcon::biTray)) drop({Tray});
    // The state then clears the kinds that do not fit it. For example, a maximized window keeps
    // Minimize and RestoreFromMax and loses Maximize. Tray clears nothing.
    switch (state) {
        case TZelWindowState::wsNormal: drop({RestoreFromMin, RestoreFromMax, RollDown}); break;
        case TZelWindowState::wsMaximized: drop({RestoreFromMin, Maximize, RollDown}); break;
        case TZelWindowState::wsMinimized: drop({Minimize, RestoreFromMax, RollDown}); break;
        case TZelWindowState::wsRollup: drop({RestoreFromMin, RollUp}); break;
        case TZelWindowState::wsTray: break;
    }
    return bits;
}

int ZelPartOfButton(int kind) {
    switch (kind) {
        case zelbutton::SysMenu: return zelpart::SysMenu;
        case zelbutton::Close: return zelpart::Close;
        case zelbutton::Help: return zelpart::Help;
        case zelbutton::Minimize:
        case zelbutton::RestoreFromMin: return zelpart::Minimize;
        case zelbutton::Maximize:
        case zelbutton::RestoreFromMax: return zelpart::Maximize;
        case zelbutton::RollUp:
        case zelbutton::RollDown: return zelpart::RollUp;
        case zelbutton::Tray: return zelpart::Tray;
        default: return zelpart::Nothing;
    }
}

int ZelPresentPart(int part, std::uint16_t buttons) {
    // Parts that are not buttons pass through. A button part stays only if some present kind maps
    // to it: Maximize with only RestoreFromMax present stays Maximize, and with neither present it
    // becomes Caption.
    if (!ZelIsCaptionButton(part)) return part;
    for (int kind = 0; kind < zelbutton::Count; ++kind)
        if ((buttons & (1u << kind)) && ZelPartOfButton(kind) == part) return part;
    return zelpart::Caption;
}

// This is a range check over Close..SysMenu, which also takes in RollUp and Tray, and it depends
// on those constants staying contiguous.
bool ZelIsCaptionButton(int part) { return part >= zelpart::Close && part <= zelpart::SysMenu; }

bool ZelIsSizingPart(int part) {
    // The two ranges leave out Border, which lies between Bottom and TopLeft.
    return (part >= zelpart::Left && part <= zelpart::Bottom) || (part >= zelpart::TopLeft && part <= zelpart::BottomRight);
}

plat::LResult ZelHitTestAnswer(int part, bool moveable, bool sizeableNow) {
    namespace hit = plat::hit;
    // RollUp, Tray, Border and Nothing have no case of their own and answer Border.
    switch (part) {
        case zelpart::Client: return hit::Client;
        // A frame that may not be moved, or may not be sized now, answers client for caption or
        // edges, so the platform starts no drag.
        case zelpart::Caption: return moveable ? hit::Caption : hit::Client;
        case zelpart::Left: return sizeableNow ? hit::Left : hit::Client;
        case zelpart::Top: return sizeableNow ? hit::Top : hit::Client;
        case zelpart::Right: return sizeableNow ? hit::Right : hit::Client;
        case zelpart::Bottom: return sizeableNow ? hit::Bottom : hit::Client;
        case zelpart::TopLeft: return sizeableNow ? hit::TopLeft : hit::Client;
        case zelpart::TopRight: return sizeableNow ? hit::TopRight : hit::Client;
        case zelpart::BottomLeft: return sizeableNow ? hit::BottomLeft : hit::Client;
        case zelpart::BottomRight: return sizeableNow ? hit::BottomRight : hit::Client;
        case zelpart::Close: return hit::Close;
        case zelpart::Help: return hit::Help;
        case zelpart::Minimize: return hit::MinButton;
        case zelpart::Maximize: return hit::MaxButton;
        case zelpart::SysMenu: return hit::SysMenu;
        default: return hit::Border;
    }
}

// Each axis snaps on its own, to one edge at most, and only when closer than size; a size of 0 or
// less never snaps. Example: left 5, area left 0 and size 10 give dx -5, which moves the rectangle
// flush with the area.
plat::Rect ZelGravitate(const plat::Rect& rect, const plat::Rect& area, int size) {
    int dx = 0, dy = 0;
    if (std::abs(rect.left - area.left) < size) dx = area.left - rect.left;
    else if (std::abs(rect.right - area.right) < size) dx = area.right - rect.right;
    if (std::abs(rect.top - area.top) < size) dy = area.top - rect.top;
    else if (std::abs(rect.bottom - area.bottom) < size) dy = area.bottom - rect.bottom;
    return rect.offset(dx, dy);
}
