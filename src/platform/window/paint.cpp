// Painting: update regions, generated paints, device contexts of windows and of the screen, and
// presenting back buffers.
//
// Invalidating an area of a window also invalidates the parts of its children that lie in it,
// whatever ws::ClipChildren says: children are painted after their parent, and siblings from the
// bottom of the z-order up, so each ends up on top of what lies below it.
#include <algorithm>
#include "platform/window/internal.h"

namespace plat {

namespace {

Rect wholeWindow(const Window* w) { return {0, 0, w->rect.width(), w->rect.height()}; }
Rect clientInWindow(const Window* w) { return w->client.offset(-w->rect.left, -w->rect.top); }

Region shapeInTop(const Window* w) {
    Region r = *w->shape;
    const Rect at = windowRectInTop(w);
    r.offset(at.left, at.top);
    return r;
}

Region areaInTop(const Window* w) {
    return w->shape ? shapeInTop(w) : Region(windowRectInTop(w));
}

// What a window may draw on, in the coordinates of its top-level window's back buffer.
Region visibleArea(const Window* w, bool clientOnly) {
    for (const Window* x = w; x; x = x->parent)
        if (!(x->style & ws::Visible)) return Region();
    Region vis(clientOnly ? clientRectInTop(w) : windowRectInTop(w));
    for (const Window* a = w->parent; a; a = a->parent) vis &= Region(clientRectInTop(a));
    for (const Window* x = w; x; x = x->parent)
        if (x->shape) vis &= shapeInTop(x);
    if (w->style & ws::ClipChildren)
        for (const Window* c : w->children)
            if (c->style & ws::Visible) vis -= areaInTop(c);
    for (const Window* x = w; x->parent; x = x->parent) {
        if (!(x->style & ws::ClipSiblings)) continue;
        for (const Window* sib : x->parent->children) {
            if (sib == x) break;  // only the siblings above it
            if (sib->style & ws::Visible) vis -= areaInTop(sib);
        }
    }
    return vis;
}

Point areaOrigin(const Window* w, bool clientOnly) {
    const Rect area = clientOnly ? clientRectInTop(w) : windowRectInTop(w);
    return {area.left, area.top};
}

Dc* makeScreenDc() {
    const Size size = backend().screenSize();
    return new Dc(&backend().screenTarget(), Point{}, Region(Rect{0, 0, size.cx, size.cy}));
}

Window* firstToPaint(Window* w) {
    if (!(w->style & ws::Visible) || (w->style & ws::Minimize)) return nullptr;
    if (needsPaint(w)) return w;
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
        if (Window* found = firstToPaint(*it)) return found;
    return nullptr;
}

void validateWhole(Window* w) {
    w->update = Region();
    w->erasePending = false;
    w->framePending = false;
    w->paintHandled = true;
}

void paintNow(Window* w) {
    w->paintHandled = false;
    sendMessage(w, msg::Paint);
    finishPaintDispatch(w);
}

void paintTree(Window* w) {
    if (!w->alive || !(w->style & ws::Visible)) return;
    if (needsPaint(w)) paintNow(w);
    const std::vector<Window*> bottomUp(w->children.rbegin(), w->children.rend());
    for (Window* c : bottomUp) paintTree(c);
}

}  // namespace

// A window or client context; it follows its window until it is released.
class WindowDc final : public Dc {
public:
    WindowDc(Window* w, bool clientOnly)
        : Dc(&topLevel(w)->target, areaOrigin(w, clientOnly), visibleArea(w, clientOnly)),
          window_(w), clientOnly_(clientOnly), at_(areaOrigin(w, clientOnly)) {
        userState().windowDcs.push_back(this);
    }
    ~WindowDc() override {
        auto& dcs = userState().windowDcs;
        dcs.erase(std::remove(dcs.begin(), dcs.end(), this), dcs.end());
    }

    // Catches up with the window when it draws into the back buffer of `top`.
    void follow(const Window* top) {
        if (!window_ || topLevel(window_) != top) return;
        if (!window_->alive) return detach();
        const Point at = areaOrigin(window_, clientOnly_);
        relocate(&topLevel(window_)->target, {at.x - at_.x, at.y - at_.y}, visibleArea(window_, clientOnly_));
        at_ = at;
    }
    void detach() {
        window_ = nullptr;
        relocate(nullptr, {}, Region());
    }

private:
    Window* window_;  // nullptr once the window is gone
    bool clientOnly_;
    Point at_;        // where the window's area began on the back buffer when last followed
};

Surface& WindowBufferTarget::surface() { return window_.buffer; }

void WindowBufferTarget::damaged(const Rect& deviceRect) {
    window_.dirty = window_.dirty.unite(deviceRect.intersect(window_.buffer.bounds()));
}

void resizeBackBuffer(Window* w) {
    Surface fresh(w->rect.width(), w->rect.height());
    const int rows = std::min(fresh.height(), w->buffer.height());
    const int cols = std::min(fresh.width(), w->buffer.width());
    for (int y = 0; y < rows; ++y) std::copy_n(w->buffer.row(y), cols, fresh.row(y));
    w->buffer = std::move(fresh);
    w->dirty = w->dirty.intersect(w->buffer.bounds());
}

void presentWindow(Window* top) {
    if (!top || !top->alive || top->dirty.empty()) return;
    const Rect dirty = top->dirty;
    top->dirty = Rect{};
    backend().present(top, top->buffer, dirty);
}

void windowAreasChanged(Window* w) {
    const Window* top = topLevel(w);
    for (WindowDc* dc : userState().windowDcs) dc->follow(top);
}

void forgetWindowDcs() {
    for (WindowDc* dc : userState().windowDcs) dc->detach();
}

// The back buffer still holds the pixels the display lost: once the window has nothing left to
// paint, they go back on the display at once, so that a read of the screen right after a window
// above closed sees this window and not what the closed one left there.
void restoreExposed(Window* w, const Rect& windowRect) {
    Window* top = topLevel(w);
    const Rect at = windowRectInTop(w);
    top->dirty = top->dirty.unite(windowRect.offset(at.left, at.top).intersect(top->buffer.bounds()));
    if (firstToPaint(top)) {
        invalidateWindowArea(w, Region(windowRect), true);
        return;
    }
    presentWindow(top);
}

void presentAll() {
    for (Window* top : std::vector<Window*>(userState().topLevels)) presentWindow(top);
}

bool needsPaint(const Window* w) { return !w->update.empty() || w->framePending; }

Window* nextWindowToPaint() {
    for (Window* top : userState().topLevels)
        if (Window* w = firstToPaint(top)) return w;
    return nullptr;
}

// A procedure that neither paints nor validates would otherwise get Paint for ever.
void finishPaintDispatch(Window* w) {
    if (w->alive && !w->paintHandled) validateWhole(w);
}

void invalidateWindowArea(Window* w, const Region& windowCoords, bool erase, bool withChildren) {
    Region area = windowCoords;
    area &= Region(wholeWindow(w));
    if (area.empty()) return;
    const Rect client = clientInWindow(w);
    Region inClient = area;
    inClient &= Region(client);
    if (!inClient.empty()) {
        inClient.offset(-client.left, -client.top);
        w->update |= inClient;
        if (erase) w->erasePending = true;
    }
    Region frame = area;
    frame -= Region(client);
    if (!frame.empty()) w->framePending = true;
    if (!withChildren) return;
    for (Window* c : w->children) {
        if (!(c->style & ws::Visible)) continue;
        Region part = area;
        part.offset(-client.left - c->rect.left, -client.top - c->rect.top);
        invalidateWindowArea(c, part, erase);
    }
}

void invalidateRect(HWnd hwnd, const Rect* clientArea, bool erase) {
    Window* w = liveWindow(hwnd);
    if (!w) return;
    const Rect client = clientInWindow(w);
    const Rect r = clientArea ? clientArea->offset(client.left, client.top).intersect(client) : client;
    invalidateWindowArea(w, Region(r), erase);
}

void invalidateRegion(HWnd hwnd, const Region* clientArea, bool erase) {
    Window* w = liveWindow(hwnd);
    if (!w) return;
    if (!clientArea) {
        invalidateRect(hwnd, nullptr, erase);
        return;
    }
    const Rect client = clientInWindow(w);
    Region r = *clientArea;
    r.offset(client.left, client.top);
    r &= Region(client);
    invalidateWindowArea(w, r, erase);
}

void validateRect(HWnd hwnd, const Rect* clientArea) {
    Window* w = liveWindow(hwnd);
    if (!w) return;
    if (!clientArea) {
        validateWhole(w);
        return;
    }
    w->update -= Region(*clientArea);
    if (w->update.empty()) w->erasePending = false;
    w->paintHandled = true;
}

Region updateRegion(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? w->update : Region();
}

// Paints the window, then its children.
void updateWindow(HWnd hwnd) {
    if (Window* w = liveWindow(hwnd); w && isShownOnScreen(w)) paintTree(w);
    presentAll();
}

void redrawWindow(HWnd hwnd, const Rect* clientArea, unsigned flags) {
    Window* w = liveWindow(hwnd);
    if (!w) return;
    if (flags & rdw::Invalidate) {
        const Rect client = clientInWindow(w);
        Region area(clientArea ? clientArea->offset(client.left, client.top).intersect(client) : client);
        if ((flags & rdw::Frame) && !clientArea) area = Region(wholeWindow(w));
        invalidateWindowArea(w, area, flags & rdw::Erase, !(flags & rdw::NoChildren));
        if (flags & rdw::Frame) w->framePending = true;
    }
    if (flags & rdw::UpdateNow) updateWindow(w);
}

Dc* beginPaint(HWnd hwnd, PaintStruct& ps) {
    Window* w = liveWindow(hwnd);
    ps = PaintStruct{};
    if (!w) return nullptr;
    w->paintHandled = true;
    if (w->framePending) {
        w->framePending = false;
        sendMessage(w, msg::NcPaint, 1);
        if (!w->alive) return nullptr;
    }
    const Region area = w->update;
    const bool erase = w->erasePending;
    w->update = Region();
    w->erasePending = false;
    Dc* dc = new WindowDc(w, true);
    dc->setClip(&area);
    ps.dc = dc;
    ps.paint = area.box();
    ps.erase = erase && sendMessage(w, msg::EraseBackground, WParam(dc)) == 0;
    return dc;
}

void endPaint(HWnd hwnd, const PaintStruct& ps) {
    delete ps.dc;
    if (Window* w = liveWindow(hwnd)) presentWindow(topLevel(w));
}

Dc* getDc(HWnd hwnd) {
    if (!hwnd) return makeScreenDc();
    Window* w = liveWindow(hwnd);
    return w ? new WindowDc(w, true) : nullptr;
}

Dc* getWindowDc(HWnd hwnd) {
    if (!hwnd) return makeScreenDc();
    Window* w = liveWindow(hwnd);
    return w ? new WindowDc(w, false) : nullptr;
}

void releaseDc(HWnd hwnd, Dc* dc) {
    delete dc;
    if (Window* w = liveWindow(hwnd)) presentWindow(topLevel(w));
}

void paintPending() {
    for (Window* top : std::vector<Window*>(userState().topLevels))
        if (isShownOnScreen(top)) paintTree(top);
    presentAll();
}

}  // namespace plat
