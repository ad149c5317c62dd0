// Every operation of a packed theme that the skinned windows and controls call, once each, onto a
// small skin bitmap: what a theme read from outside data must survive.
#pragma once
#include "runtime/Graphics.h"
#include "skin/themes/theme_msux.h"

// Calls the theme's drawing and geometry operations with fixed inputs onto a 96 by 64 surface,
// ignoring their results, so a run only checks that every call completes on what the theme holds.
inline void DrawEveryOperation(TZelThemeMsStyles& theme) {
    TZelBitmap surface;
    surface.SetSize(96, 64);
    TCanvas& canvas = surface.Canvas();
    const plat::Rect all{0, 0, 96, 64}, small{2, 3, 19, 20};
    // Kind 0 is drawn as an active window and kind 6 as an inactive one.
    for (int kind : {0, 6}) {
        TZelWindowInfo window;
        window.Rect = all;
        window.Active = std::uint8_t(kind == 0);
        window.Buttons = 0x7F;
        window.Caption = u"Narvil";
        theme.WindowRegion(kind, all, "default");
        theme.WindowHitTest(kind, window, "default", 5, 80);
        theme.DrawWindow(kind, canvas, "default", window);
        theme.DrawWindowCaption(kind, canvas, "default", theme.WindowCaptionRect(kind, window, "default"), window);
        // Buttons 0 to 9, each drawn in the rectangle the theme itself gives for it on the same
        // window.
        for (std::uint8_t button = 0; button < 10; ++button)
            theme.DrawWindowButton(kind, canvas, "default",
                                   {theme.WindowButtonRect(kind, window, "default", button), button, 1, nullptr});
    }
    // States 0 to 14; state % 8 gives button kinds 0 to 7 and state % 2 check box kinds 0 and 1,
    // so each kind meets several states.
    for (std::uint8_t state = 0; state < 15; ++state) {
        theme.DrawButton(state % 8, canvas, "default", {small, state});
        theme.DrawCheckBox(state % 2, canvas, "default", {small, state});
        theme.DrawMemo(0, canvas, "default", {small, state});
        theme.DrawListBoxItem(0, canvas, "default", {small, state});
    }
    // Parts 0 to 9; part % 4 cycles the scroll bar part's last field through 0 to 3, drawn into a
    // 4 by 30 strip.
    for (std::uint8_t part = 0; part < 10; ++part) {
        theme.DrawScrollBarPart(0, canvas, "default", {{0, 0, 4, 30}, part, std::uint8_t(part % 4)});
        theme.DrawScrollBarTrack(0, canvas, "default", {small, part, 0});
        theme.DrawProgressPart(0, canvas, "default", {small, part, 0});
        theme.DrawMenuItem(0, canvas, "default", {small, part, 1});
    }
    theme.DrawGroupBox(0, canvas, "default", {all, small, 0});
    theme.DrawListBox(0, canvas, "default", all);
    theme.DrawListBoxItemCheck(0, canvas, "default", {small, nullptr, 2}, {small, 0});
    theme.DrawMenuBackground(1, canvas, "default", all);
}
