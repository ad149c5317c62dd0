// Drawing: bitmaps, fonts, device contexts with origin and clipping, blits, shapes and text.
// All text is Windows-1251 unless the function takes UTF-16.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/draw/region.h"
#include "platform/draw/surface.h"
#include "platform/types.h"

namespace plat {

// A 32-bit top-down device-independent bitmap whose pixels the program reads and writes directly.
class Bitmap {
public:
    Bitmap(int width, int height) : surface_(width, height) {}
    int width() const { return surface_.width(); }
    int height() const { return surface_.height(); }
    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

private:
    Surface surface_;
};

// What a device context draws into. Window and screen targets are provided by the window layer.
class DcTarget {
public:
    virtual ~DcTarget() = default;
    virtual Surface& surface() = 0;
    // Called before pixels of `deviceRect` are read (a screen target fetches them).
    virtual void prepareRead(const Rect& deviceRect) { (void)deviceRect; }
    // Called after pixels of `deviceRect` changed (a window target presents them).
    virtual void damaged(const Rect& deviceRect) { (void)deviceRect; }
};

struct LogFont {
    std::string face = "MS Sans Serif";  // Windows-1251
    int height = -11;       // < 0: character height in pixels; > 0: cell height; 0: default
    int width = 0;
    int escapement = 0;     // tenths of a degree
    int weight = 400;       // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = 1;
    // Off: glyphs are whole pixels in the exact text colour, for drawing that picks pixels by colour.
    bool antialiased = true;
};

struct TextMetrics {
    int height = 0, ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
    int aveCharWidth = 0, maxCharWidth = 0;
};

// A font resolved through the font configuration; a missing face falls back, never fails.
class Font {
public:
    virtual ~Font() = default;
    virtual const LogFont& logFont() const = 0;
    virtual const TextMetrics& metrics() const = 0;
    virtual std::string resolvedFile() const = 0;  // the font file that serves this font
};
std::shared_ptr<Font> createFont(const LogFont& lf);

enum class PenStyle { Solid, Dash, Dot, Null };
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    ColorRef color = 0;
};
enum class BrushStyle { Solid, Null };
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    ColorRef color = 0xFFFFFF;
};
enum class BkMode { Transparent = 1, Opaque = 2 };

// Raster operations of blits.
enum class Rop { SrcCopy, SrcPaint, SrcAnd, SrcInvert, DstInvert, Blackness, Whiteness, PatCopy, NotSrcCopy };

// Flags of drawText.
namespace dt {
constexpr unsigned Left = 0x0000, Center = 0x0001, Right = 0x0002;
constexpr unsigned VCenter = 0x0004, Bottom = 0x0008, WordBreak = 0x0010, SingleLine = 0x0020;
constexpr unsigned ExpandTabs = 0x0040, NoClip = 0x0100, CalcRect = 0x0400, NoPrefix = 0x0800;
constexpr unsigned EndEllipsis = 0x8000, RtlReading = 0x20000;
}  // namespace dt

// Kinds and states of frame-control glyphs.
enum class FrameControl { Caption, Menu, Scroll, Button };
namespace dfcs {
// Caption
constexpr unsigned CaptionClose = 0x0000, CaptionMin = 0x0001, CaptionMax = 0x0002, CaptionRestore = 0x0003,
                   CaptionHelp = 0x0004;
// Menu
constexpr unsigned MenuArrow = 0x0000, MenuCheck = 0x0001, MenuBullet = 0x0002, MenuArrowRight = 0x0004;
// Scroll
constexpr unsigned ScrollUp = 0x0000, ScrollDown = 0x0001, ScrollLeft = 0x0002, ScrollRight = 0x0003,
                   ScrollSizeGrip = 0x0008;
// Button
constexpr unsigned ButtonCheck = 0x0000, ButtonRadio = 0x0004, ButtonPush = 0x0010;
// States
constexpr unsigned Inactive = 0x0100, Pushed = 0x0200, Checked = 0x0400, Transparent = 0x0800, Hot = 0x1000,
                   AdjustRect = 0x2000, Flat = 0x4000, Mono = 0x8000;
}  // namespace dfcs

// A device context: a target surface seen through an origin and a clipping region.
// Logical coordinates: device = logical + origin. The clip is kept in device coordinates and
// always lies inside the target's bounds (and the window's visible area for window contexts).
class Dc {
public:
    // A memory context; select a bitmap before drawing.
    Dc();
    // A context over a target, with an origin and the area it may touch (device coordinates).
    Dc(DcTarget* target, Point origin, const Region& visible);
    virtual ~Dc();
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;

    // Memory contexts only: selects a bitmap, returns the previous one.
    Bitmap* selectBitmap(Bitmap* bmp);
    Bitmap* selectedBitmap() const { return bitmap_; }
    bool isMemory() const { return memory_; }

    // The surface drawn into and where logical 0,0 lies on it; nullptr when nothing is selected.
    Surface* surface() const;
    Point origin() const { return origin_; }
    void setOrigin(Point p);  // moves the logical origin (the clip stays where it is on the surface)
    // Window contexts: follows the window to a new place on its target (or to none when it is gone)
    // with a new visible area in device coordinates. The origin, the program's clip and the saved
    // states all move by `shift`, so logical coordinates keep meaning the same spot of the window.
    void relocate(DcTarget* target, Point shift, const Region& visible);
    // Logical to device coordinates; coordinates are first held within a range in which no sum of
    // a few of them overflows, so absurd values draw nothing instead of wrapping round.
    Point toDevice(Point logical) const;
    Rect toDevice(const Rect& logical) const;

    // Clipping, in logical coordinates. A null clip means the whole visible area.
    void setClip(const Region* logical);
    void intersectClipRect(const Rect& logical);
    void excludeClipRect(const Rect& logical);
    Region clip() const;      // current clip in logical coordinates
    Rect clipBox() const;     // bounding box of the clip in logical coordinates
    bool ptVisible(Point logical) const;

    int save();               // pushes origin, clip, objects and colours; returns the level
    void restore(int level);  // -1 restores the last save; DcStateSaver pairs them

    std::shared_ptr<Font> selectFont(std::shared_ptr<Font> f);  // returns the previous font
    const std::shared_ptr<Font>& font() const { return font_; }  // never null (a default font)
    Pen setPen(const Pen& p);
    Brush setBrush(const Brush& b);
    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }
    ColorRef setTextColor(ColorRef c);
    ColorRef setBkColor(ColorRef c);
    BkMode setBkMode(BkMode m);
    ColorRef textColor() const { return textColor_; }
    ColorRef bkColor() const { return bkColor_; }
    BkMode bkMode() const { return bkMode_; }

    // Shapes (the outline with the pen, the inside with the brush).
    Point moveTo(Point p);
    void lineTo(Point p);
    void polyline(const std::vector<Point>& pts);
    void polygon(const std::vector<Point>& pts);
    void rectangle(const Rect& r);
    void ellipse(const Rect& r);
    void roundRect(const Rect& r, int ellipseWidth, int ellipseHeight);
    void fillRect(const Rect& r, ColorRef color);
    void fillRegion(const Region& logical, ColorRef color);
    void frameRect(const Rect& r, ColorRef color);
    void invertRect(const Rect& r);
    void drawFocusRect(const Rect& r);  // dotted inverting frame
    void drawEdge(const Rect& r, bool raised, bool soft = false);  // two-pixel 3-D bevel in system colours
    ColorRef getPixel(Point p) const;    // kNoColor (0xFFFFFFFF on the classic platform) outside the clip
    void setPixel(Point p, ColorRef c);

    // Text: the window-style text drawing of the library. Returns the text height;
    // with dt::CalcRect r receives the bounds and nothing is drawn.
    int drawText(std::string_view text, Rect& r, unsigned flags);
    int drawTextW(std::u16string_view text, Rect& r, unsigned flags);
    void textOut(Point p, std::string_view text);
    void textOutW(Point p, std::u16string_view text);
    Size textExtent(std::string_view text) const;
    Size textExtentW(std::u16string_view text) const;
    const TextMetrics& textMetrics() const;

    void drawFrameControl(const Rect& r, FrameControl kind, unsigned state);

    // Marks device pixels as changed so that window and screen targets present them.
    void damage(const Rect& deviceRect);
    // Makes sure device pixels are current before they are read.
    void prepareRead(const Rect& deviceRect) const;
    // The clip in device coordinates.
    const Region& deviceClip() const { return clip_; }

private:
    struct State;
    void setVisible(const Region& visible);
    void updateClip();
    bool memory_ = false;
    Bitmap* bitmap_ = nullptr;
    DcTarget* target_ = nullptr;
    Point origin_;
    Region visible_;  // device coordinates
    Region clip_;     // device coordinates, inside visible_
    std::optional<Region> userClip_;  // device coordinates; nullopt: the whole visible area
    std::shared_ptr<Font> font_;
    Pen pen_;
    Brush brush_;
    ColorRef textColor_ = 0, bkColor_ = 0xFFFFFF;
    BkMode bkMode_ = BkMode::Opaque;
    Point penPos_;
    std::vector<State> saved_;
};

// Copies a w×h block from src (sx, sy) to dst (x, y) with a raster operation; clipped by dst.
bool bitBlt(Dc& dst, int x, int y, int w, int h, Dc* src, int sx, int sy, Rop rop = Rop::SrcCopy);
// Stretches a block (nearest pixel); negative sizes mirror.
bool stretchBlt(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, int sw, int sh,
                Rop rop = Rop::SrcCopy);
// Copies a block leaving out source pixels of the transparent colour (stretching as needed).
bool transparentBlt(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, int sw, int sh,
                    ColorRef transparent);

// Converts a colour value (resolving system colours) to a pixel with alpha 0.
Pixel resolvePixel(ColorRef c);

// Breaks a text into display lines the way drawText does with dt::WordBreak | dt::NoPrefix:
// CR LF, LF and CR end lines, a line wider than `width` breaks at blanks, a word wider than `width`
// breaks where it reaches the edge. A final line break does not start another line; "" gives none.
std::vector<std::u16string> wrapTextLines(const Font& font, std::u16string_view text, int width);

// Saves a context's state (origin, clip, objects, colours) and restores it when the scope ends.
class DcStateSaver {
public:
    explicit DcStateSaver(Dc& dc) : dc_(dc), level_(dc.save()) {}
    ~DcStateSaver() { dc_.restore(level_); }
    DcStateSaver(const DcStateSaver&) = delete;
    DcStateSaver& operator=(const DcStateSaver&) = delete;

private:
    Dc& dc_;
    int level_;
};

}  // namespace plat
