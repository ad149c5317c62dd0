/*
 * Draws, measures and scans caption text for skinned controls through the platform dc. ZelDrawText
 * lays the text out in a measuring pass, places the block itself, then draws. ZelDrawPlainText
 * builds the disabled look from two ZelDrawText calls. ZelIsAccel finds a caption's accelerator
 * character.
 */
#include "skin/controls/zel_control_text.h"

#include "platform/os/codepage.h"
#include "runtime/Graphics.h"

void ZelSelectFont(plat::Dc& dc, const TFont& font) {
    dc.selectFont(font.Handle());
    dc.setTextColor(font.Color());
}

void ZelDrawText(plat::Dc& dc, const WideString& text, const plat::Rect& box, unsigned flags) {
    plat::Rect block = box;
    // The measuring pass resizes block to the laid-out text from box's top-left, so the space left
    // over in box gives the offsets.
    dc.drawTextW(text, block, flags | plat::dt::CalcRect);
    const int spareWidth = box.width() - block.width(), spareHeight = box.height() - block.height();
    // Example: a box 100 wide with text 40 wide leaves 60 spare; Center moves the block 30, Right
    // moves it 60.
    const int dx = (flags & plat::dt::Right) ? spareWidth : (flags & plat::dt::Center) ? spareWidth / 2 : 0;
    const int dy = (flags & plat::dt::Bottom) ? spareHeight : (flags & plat::dt::VCenter) ? spareHeight / 2 : 0;
    block = block.offset(dx, dy);
    dc.setBkMode(plat::BkMode::Transparent);
    // The vertical flags are dropped because the block has already been moved where they asked.
    dc.drawTextW(text, block, flags & ~(plat::dt::VCenter | plat::dt::Bottom));
}

void ZelDrawPlainText(plat::Dc& dc, const WideString& text, const plat::Rect& box, unsigned flags, bool enabled) {
    if (enabled) {
        ZelDrawText(dc, text, box, flags);
        return;
    }
    // The highlight copy goes first so the shadow copy, drawn in place, lies over it.
    dc.setTextColor(clBtnHighlight);
    ZelDrawText(dc, text, box.offset(1, 1), flags);
    dc.setTextColor(clBtnShadow);
    ZelDrawText(dc, text, box, flags);
}

plat::Size ZelMeasureText(plat::Dc& dc, const WideString& text, int width, unsigned flags) {
    plat::Rect r{0, 0, width, 0};
    dc.drawTextW(text, r, flags | plat::dt::CalcRect);
    return {r.width(), r.height()};
}

bool ZelIsAccel(char ch, std::string_view caption) {
    // The bound i + 1 < size ignores a trailing "&", which has no character after it.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;  // "&&" is a literal "&"
            continue;
        }
        // Only the first single "&" decides. Example: ch 'f' matches the caption "&File".
        return plat::upperCp1251(caption[i + 1]) == plat::upperCp1251(ch);
    }
    return false;
}
