// Frame-control glyphs in the classic style: caption and scroll buttons, the size grip, menu marks
// and the push, check and radio buttons. Glyph strokes are drawn in the button-text colour so
// that a caller can pick them out of the face.
#include <algorithm>

#include "platform/draw/gdi.h"
#include "platform/os/system_colors.h"

namespace plat {
namespace {

enum class Direction { Up, Down, Left, Right };

// The largest square centred in a rectangle.
Rect centredSquare(const Rect& r, int side) {
    const int x = r.left + (r.width() - side) / 2, y = r.top + (r.height() - side) / 2;
    return Rect::fromSize(x, y, side, side);
}

// The square a caption mark fills: three quarters of the glyph area.
Rect markSquare(const Rect& box, int minimum) {
    return centredSquare(box, std::max(minimum, (std::min(box.width(), box.height()) * 3 + 3) / 4));
}

void line(Dc& dc, Point a, Point b) {
    dc.moveTo(a);
    dc.lineTo(b);
}

// A solid triangle pointing in `dir`, centred in the box, drawn row by row so that it stays crisp.
void triangle(Dc& dc, const Rect& box, Direction dir, ColorRef color) {
    const int side = std::min(box.width(), box.height());
    const int depth = std::max(1, (side + 2) / 3);  // rows from the tip to the base
    const int cx = box.left + box.width() / 2, cy = box.top + box.height() / 2;
    const int near = -depth / 2;                      // offset of the first row from the centre
    for (int i = 0; i < depth; ++i) {                 // row i is 2i+1 pixels wide
        const int fromTip = near + i, fromBase = near + depth - 1 - i;
        switch (dir) {
            case Direction::Up: dc.fillRect({cx - i, cy + fromTip, cx + i + 1, cy + fromTip + 1}, color); break;
            case Direction::Down: dc.fillRect({cx - i, cy + fromBase, cx + i + 1, cy + fromBase + 1}, color); break;
            case Direction::Left: dc.fillRect({cx + fromTip, cy - i, cx + fromTip + 1, cy + i + 1}, color); break;
            case Direction::Right: dc.fillRect({cx + fromBase, cy - i, cx + fromBase + 1, cy + i + 1}, color); break;
        }
    }
}

void closeMark(Dc& dc, const Rect& box, ColorRef color) {
    const Rect sq = markSquare(box, 2);
    const int thickness = sq.width() >= 8 ? 2 : 1;
    dc.setPen({PenStyle::Solid, 1, color});
    for (int t = 0; t < thickness; ++t) {
        line(dc, {sq.left + t, sq.top}, {sq.right + t, sq.bottom});
        line(dc, {sq.right - 1 - t, sq.top}, {sq.left - 1 - t, sq.bottom});
    }
}

void minimizeMark(Dc& dc, const Rect& box, ColorRef color) {
    const Rect sq = markSquare(box, 2);
    dc.fillRect({sq.left, sq.bottom - 2, sq.left + std::max(2, sq.width() * 3 / 4), sq.bottom}, color);
}

// A window outline with a thicker top edge (the caption).
void windowMark(Dc& dc, const Rect& r, ColorRef color) {
    dc.frameRect(r, color);
    dc.fillRect({r.left, r.top, r.right, std::min(r.bottom, r.top + 2)}, color);
}

void maximizeMark(Dc& dc, const Rect& box, ColorRef color) {
    windowMark(dc, markSquare(box, 3), color);
}

void restoreMark(Dc& dc, const Rect& box, ColorRef color, ColorRef face) {
    const Rect sq = markSquare(box, 5);
    const int side = sq.width() * 3 / 4;
    const Rect back{sq.right - side, sq.top, sq.right, sq.top + side};
    const Rect front{sq.left, sq.bottom - side, sq.left + side, sq.bottom};
    windowMark(dc, back, color);
    dc.fillRect(front, face);
    windowMark(dc, front, color);
}

void helpMark(Dc& dc, const Rect& box, ColorRef color) {
    // A bold question mark on a 6 × 7 grid, drawn cell by cell so that its strokes stay solid.
    static constexpr const char* kShape[] = {".####.", "##..##", "....##", "...##.", "..##..", "......", "..##.."};
    const int unit = std::max(1, std::min(box.width() / 6, box.height() / 7) * 2 / 3);
    const int x0 = box.left + (box.width() - 6 * unit) / 2, y0 = box.top + (box.height() - 7 * unit) / 2;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 6; ++col)
            if (kShape[row][col] == '#')
                dc.fillRect(Rect::fromSize(x0 + col * unit, y0 + row * unit, unit, unit), color);
}

void checkMark(Dc& dc, const Rect& box, ColorRef color) {
    // The classic tick on a 7 × 7 grid: a short arm down to (2, 4), a long arm up to (6, 0), three
    // cells deep.
    const Rect sq = centredSquare(box, std::max(7, std::min(box.width(), box.height()) / 2));
    const int u = sq.width() / 7, x = sq.left, y = sq.top;
    dc.setPen({PenStyle::Solid, 1, color});
    for (int t = 0; t < 3 * u; ++t) {
        line(dc, {x, y + 2 * u + t}, {x + 2 * u, y + 4 * u + t});
        line(dc, {x + 2 * u, y + 4 * u + t}, {x + 7 * u, y - u + t});
    }
}

void bulletMark(Dc& dc, const Rect& box, ColorRef color) {
    dc.fillRegion(Region::ellipse(centredSquare(box, std::max(2, std::min(box.width(), box.height()) / 3))), color);
}

void sizeGrip(Dc& dc, const Rect& r) {
    const int side = std::min(r.width(), r.height());
    // Diagonal stripes from the bottom-right corner: a light line followed by two shadow lines.
    for (int start = 1; start + 3 <= side; start += 4) {
        for (int k = 0; k < 3; ++k) {
            const int d = start + k;
            dc.setPen({PenStyle::Solid, 1, systemColor(k == 0 ? color::BtnHighlight : color::BtnShadow)});
            line(dc, {r.right - d, r.bottom - 1}, {r.right, r.bottom - 1 - d});
        }
    }
}

void buttonFace(Dc& dc, const Rect& r, unsigned state) {
    if (state & dfcs::Transparent) return;
    const bool pushed = state & (dfcs::Pushed | dfcs::Checked);
    if (state & dfcs::Mono) {
        dc.fillRect(r, systemColor(color::Window));
        dc.frameRect(r, systemColor(color::WindowFrame));
    } else if (state & dfcs::Flat) {
        dc.fillRect(r, systemColor(color::BtnFace));
        dc.frameRect(r, systemColor(color::BtnShadow));
    } else {
        dc.fillRect(r, systemColor(color::BtnFace));
        dc.drawEdge(r, !pushed, true);
    }
}

void checkBox(Dc& dc, const Rect& r, unsigned state) {
    const Rect box = centredSquare(r, std::min(r.width(), r.height()));
    const bool greyed = state & (dfcs::Inactive | dfcs::Pushed);
    if (state & (dfcs::Flat | dfcs::Mono))
        dc.frameRect(box, systemColor(state & dfcs::Mono ? color::WindowFrame : color::BtnShadow));
    else
        dc.drawEdge(box, false);
    const int inset = (state & (dfcs::Flat | dfcs::Mono)) ? 1 : 2;
    dc.fillRect(box.inflate(-inset, -inset), systemColor(greyed ? color::BtnFace : color::Window));
    if (state & dfcs::Checked)
        checkMark(dc, box.inflate(-inset, -inset), systemColor(state & dfcs::Inactive ? color::GrayText : color::WindowText));
}

void radioButton(Dc& dc, const Rect& r, unsigned state) {
    const Rect box = centredSquare(r, std::min(r.width(), r.height()));
    const Region outer = Region::ellipse(box), inner = Region::ellipse(box.inflate(-1, -1)),
                 well = Region::ellipse(box.inflate(-2, -2));
    const int mid = box.top + box.height() / 2;
    const Region upper(Rect{box.left, box.top, box.right, mid}), lower(Rect{box.left, mid, box.right, box.bottom});
    const bool flat = state & (dfcs::Flat | dfcs::Mono);
    const Region ring1 = Region::combine(outer, inner, RegionOp::Diff), ring2 = Region::combine(inner, well, RegionOp::Diff);
    dc.fillRegion(Region::combine(ring1, upper, RegionOp::And), systemColor(color::BtnShadow));
    dc.fillRegion(Region::combine(ring1, lower, RegionOp::And), systemColor(flat ? color::BtnShadow : color::BtnHighlight));
    dc.fillRegion(Region::combine(ring2, upper, RegionOp::And), systemColor(flat ? color::Window : color::DkShadow3d));
    dc.fillRegion(Region::combine(ring2, lower, RegionOp::And), systemColor(flat ? color::Window : color::Light3d));
    dc.fillRegion(well, systemColor(state & (dfcs::Inactive | dfcs::Pushed) ? color::BtnFace : color::Window));
    if (state & dfcs::Checked)
        bulletMark(dc, box, systemColor(state & dfcs::Inactive ? color::GrayText : color::WindowText));
}

// Draws a glyph in the text colour, or embossed (light copy one pixel down-right under a shadow
// copy) when the control is inactive.
template <class Mark>
void glyph(const Rect& box, unsigned state, Mark mark) {
    if (state & dfcs::Inactive) {
        mark(box.offset(1, 1), systemColor(color::BtnHighlight));
        mark(box, systemColor(color::BtnShadow));
    } else {
        mark(box, systemColor(color::BtnText));
    }
}

}  // namespace

void Dc::drawFrameControl(const Rect& r, FrameControl kind, unsigned state) {
    if (r.empty()) return;
    const int level = save();
    const bool pushed = state & dfcs::Pushed;
    const unsigned which = state & 0xFF;
    // The glyph area: inside the bevel, moved down-right while pushed.
    const Rect inner = r.inflate(-2, -2).offset(pushed ? 1 : 0, pushed ? 1 : 0);
    switch (kind) {
        case FrameControl::Caption:
            buttonFace(*this, r, state);
            glyph(inner, state, [&](const Rect& b, ColorRef c) {
                switch (which) {
                    case dfcs::CaptionClose: closeMark(*this, b, c); break;
                    case dfcs::CaptionMin: minimizeMark(*this, b, c); break;
                    case dfcs::CaptionMax: maximizeMark(*this, b, c); break;
                    case dfcs::CaptionRestore: restoreMark(*this, b, c, systemColor(color::BtnFace)); break;
                    case dfcs::CaptionHelp: helpMark(*this, b, c); break;
                    default: break;
                }
            });
            break;
        case FrameControl::Scroll:
            if (which == dfcs::ScrollSizeGrip) {
                if (!(state & dfcs::Transparent)) fillRect(r, systemColor(color::BtnFace));
                sizeGrip(*this, r);
                break;
            }
            buttonFace(*this, r, state);
            glyph(inner, state, [&](const Rect& b, ColorRef c) {
                static constexpr Direction kDirections[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
                if (which < 4) triangle(*this, b, kDirections[which], c);
            });
            break;
        case FrameControl::Menu: {
            // Menu marks are masks: black strokes on white.
            if (!(state & dfcs::Transparent)) fillRect(r, rgb(255, 255, 255));
            const ColorRef black = rgb(0, 0, 0);
            switch (which) {
                case dfcs::MenuArrow:
                case dfcs::MenuArrowRight: triangle(*this, r, Direction::Right, black); break;
                case dfcs::MenuCheck: checkMark(*this, r, black); break;
                case dfcs::MenuBullet: bulletMark(*this, r, black); break;
                default: break;
            }
            break;
        }
        case FrameControl::Button:
            if (which & dfcs::ButtonPush)
                buttonFace(*this, r, state);
            else if (which & dfcs::ButtonRadio)
                radioButton(*this, r, state);
            else
                checkBox(*this, r, state);
            break;
    }
    restore(level);
}

}  // namespace plat
