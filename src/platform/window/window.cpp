// The window tree: creation and destruction, procedures, attributes, family, geometry, position,
// z-order, visibility and window regions.
#include <algorithm>
#include <utility>
#include "platform/os/codepage.h"
#include "platform/window/internal.h"

namespace plat {

namespace {

// Created lazily by userState; liveWindow checks for null so that a lookup does not create the
// state.
UserState* g_state = nullptr;

std::vector<Window*>& siblingsOf(Window* w) { return w->parent ? w->parent->children : userState().topLevels; }

// Only top-level windows count: a child carrying TopMost is ordered like any other child.
bool isTopMost(const Window* w) { return !w->parent && (w->exStyle & wsx::TopMost); }

// Keeps the top-most windows above the others and owned windows above their owners.
void orderBands(std::vector<Window*>& list, Window* raised) {
    // When a top-level window was raised, every window it owns directly or through a chain of
    // owners that lies below it is lifted to just above it, keeping their order. For example,
    // raising A in [A, B, C] with C owned by A gives [C, A, B].
    if (raised && !raised->parent) {
        auto pos = std::find(list.begin(), list.end(), raised);
        std::vector<Window*> owned;
        for (auto it = pos + 1; it != list.end();) {
            const Window* o = (*it)->owner;
            while (o && o != raised) o = o->owner;
            if (o) {
                owned.push_back(*it);
                it = list.erase(it);
            } else {
                ++it;
            }
        }
        pos = std::find(list.begin(), list.end(), raised);
        list.insert(pos, owned.begin(), owned.end());
    }
    // The stable partition then moves top-most windows ahead of the rest, keeping the relative
    // order inside each band.
    std::stable_partition(list.begin(), list.end(), isTopMost);
}

// Moves w in its sibling list; returns whether the order changed.
bool restack(Window* w, HWnd insertAfter) {
    // The old order is copied so that the result reports only a real change.
    auto& list = siblingsOf(w);
    const std::vector<Window*> before = list;
    list.erase(std::find(list.begin(), list.end(), w));
    const bool topLevel = !w->parent;
    Window* raised = nullptr;
    // On a child, kTopMost raises the window to the front without setting TopMost.
    if (insertAfter == kTopMost) {
        if (topLevel) w->exStyle |= wsx::TopMost;
        list.insert(list.begin(), w);
        raised = w;
    } else if (insertAfter == kNoTopMost) {
        w->exStyle &= ~wsx::TopMost;
        // Goes to the front of the non-top-most band, under every top-most window.
        list.insert(std::find_if(list.begin(), list.end(), [](Window* x) { return !isTopMost(x); }), w);
        raised = w;
    } else if (insertAfter == kBottom) {
        if (topLevel) w->exStyle &= ~wsx::TopMost;
        list.push_back(w);
    } else {
        // kTop and a handle that is not a sibling both put the window on top and raise it.
        auto after = std::find(list.begin(), list.end(), insertAfter);
        if (insertAfter == kTop || after == list.end()) {
            list.insert(list.begin(), w);
            raised = w;
        } else {
            list.insert(after + 1, w);
        }
    }
    orderBands(list, raised);
    return list != before;
}

// Minimize is tested first, so a style carrying both bits counts as minimized.
SizeKind sizeKindOf(const Window* w) {
    if (w->style & ws::Minimize) return SizeKind::Minimized;
    if (w->style & ws::Maximize) return SizeKind::Maximized;
    return SizeKind::Restored;
}

// Window places and sizes are held far beyond any screen but well inside the integer range, so
// that no frame or client arithmetic overflows and no back buffer outgrows memory.
constexpr int kMaxWindowPosition = 1 << 24, kMaxWindowSize = 8192;

// For example, a width of 10000 becomes 8192, and an x of -2^25 becomes -16777216.
Rect normalizedRect(int x, int y, int cx, int cy) {
    return Rect::fromSize(std::clamp(x, -kMaxWindowPosition, kMaxWindowPosition),
                          std::clamp(y, -kMaxWindowPosition, kMaxWindowPosition), std::clamp(cx, 0, kMaxWindowSize),
                          std::clamp(cy, 0, kMaxWindowSize));
}

// An inverted client answer from NcCalcSize collapses to an empty rectangle at its top-left
// corner: {10,10,5,20} becomes {10,10,10,20}.
Rect sanitizedClient(const Rect& r) {
    return {r.left, r.top, std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

void loseFocusInside(Window* w) {
    auto& s = userState();
    if (s.focus && isAncestorOrSelf(w, s.focus)) setFocus(nullptr);
}

// Repaints what a child window covered in its parent.
void invalidateInParent(Window* child, const Rect& rectInParentClient) {
    Window* p = child->parent;
    if (!p) return;
    // rect and client share one coordinate space, so their difference places the client inside the
    // window: a parent at left 100 whose client starts at 104 shifts the rectangle right by 4.
    const Rect inParentWindow = rectInParentClient.offset(p->client.left - p->rect.left, p->client.top - p->rect.top);
    invalidateWindowArea(p, Region(inParentWindow), true);
}

void invalidateWhole(Window* w) { invalidateWindowArea(w, Region(Rect{0, 0, w->rect.width(), w->rect.height()}), true); }

// Minimizing clears Maximize. The back end hears of the change only for a visible top-level
// window. Activation moves away from a minimized active window, a restored window is repainted
// whole, and Size is sent on every real change.
void applyMinimized(Window* w, bool minimized) {
    const bool was = w->style & ws::Minimize;
    if (was == minimized) return;
    if (minimized) {
        w->style = (w->style | ws::Minimize) & ~ws::Maximize;
    } else {
        w->style &= ~ws::Minimize;
    }
    if (!w->parent && (w->style & ws::Visible)) backend().windowShown(w, !minimized);
    if (minimized && userState().active == w) activateAnotherWindow(w);
    if (!minimized) invalidateWhole(w);
    sendMessage(w, msg::Size, WParam(sizeKindOf(w)), makeLParam(w->client.width(), w->client.height()));
}

}  // namespace

// --- State and handles ---

UserState& userState() {
    if (!g_state) g_state = new UserState();
    return *g_state;
}

// Window contexts are forgotten before the state they refer to is deleted.
void resetUserState() {
    if (g_state) forgetWindowDcs();
    delete g_state;
    g_state = new UserState();
}

// The handle is the Window pointer itself; membership in the live set decides, so the pointer of a
// destroyed window yields null.
Window* liveWindow(HWnd hwnd) {
    if (!hwnd || !g_state) return nullptr;
    return g_state->live.count(hwnd) ? hwnd : nullptr;
}

Window* topLevel(Window* w) {
    while (w && w->parent) w = w->parent;
    return w;
}

bool isAncestorOrSelf(const Window* ancestor, const Window* w) {
    for (; w; w = w->parent)
        if (w == ancestor) return true;
    return false;
}

// NoActivate alone suffices; otherwise Popup, TopMost and ToolWindow must all be present.
bool isOverridePopup(std::uint32_t style, std::uint32_t exStyle) {
    if (exStyle & wsx::NoActivate) return true;
    return (style & ws::Popup) && (exStyle & wsx::TopMost) && (exStyle & wsx::ToolWindow);
}

bool canActivate(const Window* w) {
    return w && !w->parent && w->alive && !w->destroying && !isOverridePopup(w->style, w->exStyle);
}

bool enabledChain(const Window* w) {
    for (; w; w = w->parent)
        if (w->style & ws::Disabled) return false;
    return true;
}

// A minimized or hidden ancestor hides the window as well.
bool isShownOnScreen(const Window* w) {
    for (; w; w = w->parent)
        if (!(w->style & ws::Visible) || (w->style & ws::Minimize)) return false;
    return true;
}

// --- Geometry helpers ---

Point clientOriginOnScreen(const Window* w) {
    // Sums the client offsets of the chain: a top-level client at (104,130) containing a child
    // whose client lies at (10,20) gives (114,150).
    Point base = w->parent ? clientOriginOnScreen(w->parent) : Point{};
    return {base.x + w->client.left, base.y + w->client.top};
}

Rect windowRectOnScreen(const Window* w) {
    if (!w->parent) return w->rect;
    const Point base = clientOriginOnScreen(w->parent);
    return w->rect.offset(base.x, base.y);
}

Rect windowRectInTop(const Window* w) {
    const Rect top = topLevel(const_cast<Window*>(w))->rect;
    return windowRectOnScreen(w).offset(-top.left, -top.top);
}

Rect clientRectInTop(const Window* w) {
    const Rect top = topLevel(const_cast<Window*>(w))->rect;
    const Point o = clientOriginOnScreen(w);
    return Rect::fromSize(o.x - top.left, o.y - top.top, w->client.width(), w->client.height());
}

// The shape is in window coordinates, so the point is moved relative to the window's corner; no
// shape means the whole rectangle counts.
bool shapeContains(const Window* w, Point screen) {
    if (!w->shape) return true;
    const Rect r = windowRectOnScreen(w);
    return w->shape->contains({screen.x - r.left, screen.y - r.top});
}

// --- Window life ---

HWnd createWindow(const CreateParams& cp) {
    auto& s = userState();
    Window* parentWindow = nullptr;
    // A child needs a live parent; a top-level window's owner is resolved to the top-level window
    // of the handle given.
    if (cp.style & ws::Child) {
        parentWindow = liveWindow(cp.parent);
        if (!parentWindow) return nullptr;
    }
    auto owned = std::make_unique<Window>();
    Window* w = owned.get();
    // The window is registered and stacked before any message is sent, so its procedure can
    // already use the handle.
    s.windows.push_back(std::move(owned));
    s.live.insert(w);
    w->parent = parentWindow;
    w->owner = parentWindow ? nullptr : topLevel(liveWindow(cp.owner));
    // Visible is stripped here and applied at the end through showWindow, so the show messages and
    // the back end's show notice happen.
    w->style = cp.style & ~ws::Visible;
    w->exStyle = cp.exStyle;
    w->text = cp.text;
    w->proc = cp.proc;
    w->userData = cp.userData;
    w->rect = normalizedRect(cp.x, cp.y, cp.width, cp.height);
    w->normalRect = w->rect;
    w->client = defaultClientRect(w->rect, w->style, w->exStyle);
    auto& list = siblingsOf(w);
    list.insert(list.begin(), w);
    // A new window goes on top, but below the top-most band unless it is top-most itself.
    orderBands(list, nullptr);
    if (!parentWindow) {
        resizeBackBuffer(w);
        backend().windowCreated(w, w->rect, isOverridePopup(w->style, w->exStyle));
        backend().windowTitleChanged(w, cp1251ToUtf8(w->text));
    }

    // Procedures receive a copy of the parameters, and each send is followed by an alive check,
    // since a procedure may destroy the window.
    CreateParams copy = cp;
    sendMessage(w, msg::NcCreate, 0, LParam(&copy));
    if (!w->alive) return nullptr;
    NcCalcSizeParams calc;
    calc.rect[0] = calc.rect[1] = calc.rect[2] = w->rect;
    sendMessage(w, msg::NcCalcSize, 0, LParam(&calc));
    if (!w->alive) return nullptr;
    w->client = sanitizedClient(calc.rect[0]);
    windowAreasChanged(w);
    // A Create answer of -1 destroys the window and fails the creation.
    if (sendMessage(w, msg::Create, 0, LParam(&copy)) == -1) {
        destroyWindow(w);
        return nullptr;
    }
    if (!w->alive) return nullptr;
    sendMessage(w, msg::Size, WParam(sizeKindOf(w)), makeLParam(w->client.width(), w->client.height()));
    sendMessage(w, msg::Move, 0, makeLParam(w->client.left, w->client.top));
    // A child is shown without activation or restacking; a top-level window is shown normally.
    if (w->alive && (cp.style & ws::Visible)) showWindow(w, parentWindow ? ShowCmd::ShowNA : ShowCmd::ShowNormal);
    return w->alive ? w : nullptr;
}

void destroyWindow(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    // The destroying flag stops re-entry from owned windows, children or procedures.
    if (!w || w->destroying) return;
    auto& s = userState();
    w->destroying = true;
    if (w->style & ws::Visible)
        setWindowPos(w, nullptr, 0, 0, 0, 0,
                     swp::HideWindow | swp::NoMove | swp::NoSize | swp::NoZOrder | swp::NoActivate);
    // Lists are copied before iterating, since each nested destruction erases entries from them.
    // Owned windows and children go before this window gets Destroy.
    for (Window* other : std::vector<Window*>(s.topLevels))
        if (other->owner == w) destroyWindow(other);
    for (Window* child : std::vector<Window*>(w->children)) destroyWindow(child);
    if (s.capture == w) releaseCapture();
    loseFocusInside(w);
    if (s.active == w) activateAnotherWindow(w);
    sendMessage(w, msg::Destroy);
    sendMessage(w, msg::NcDestroy);

    // Capture, focus and activation are checked again after the messages, which run the procedure.
    if (s.capture == w) {
        s.capture = nullptr;
        backend().captureChanged(nullptr);
    }
    if (s.focus == w) s.focus = nullptr;
    if (s.active == w) s.active = nullptr;
    forgetWindowInQueue(w);
    auto& list = siblingsOf(w);
    list.erase(std::find(list.begin(), list.end(), w));
    for (Window* other : s.topLevels)
        if (other->owner == w) other->owner = nullptr;
    if (!w->parent) {
        backend().windowDestroyed(w);
        if (s.active == nullptr) backend().windowActivated(nullptr);
    }
    // The Window object stays in the state's window list; it is only marked dead and stripped of
    // its resources, so stale handles still point to valid memory that liveWindow rejects.
    w->alive = false;
    s.live.erase(w);
    w->buffer = Surface();
    w->text.clear();
    w->shape.reset();
    w->update = Region();
    w->proc = nullptr;
    windowAreasChanged(w);
}

bool isWindow(HWnd hwnd) { return liveWindow(hwnd) != nullptr; }

WindowProc* windowProc(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? w->proc : nullptr;
}

WindowProc* setWindowProc(HWnd hwnd, WindowProc* proc) {
    Window* w = liveWindow(hwnd);
    if (!w) return nullptr;
    return std::exchange(w->proc, proc);
}

LResult callWindowProc(WindowProc* proc, HWnd hwnd, Msg m, WParam wParam, LParam lParam) {
    if (proc) return proc->handle(hwnd, m, wParam, lParam);
    return defWindowProc(hwnd, m, wParam, lParam);
}

void* userData(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? w->userData : nullptr;
}

void setUserData(HWnd hwnd, void* data) {
    if (Window* w = liveWindow(hwnd)) w->userData = data;
}

std::uint32_t style(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? w->style : 0;
}

std::uint32_t exStyle(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? w->exStyle : 0;
}

// Visibility, the enabled state and the z-order band are changed only through their own calls.
void setStyle(HWnd hwnd, std::uint32_t newStyle) {
    Window* w = liveWindow(hwnd);
    if (!w) return;
    // Visible, Disabled and Child keep their current values: passing Visible to a hidden window
    // does not show it.
    constexpr std::uint32_t managed = ws::Visible | ws::Disabled | ws::Child;
    w->style = (newStyle & ~managed) | (w->style & managed);
}

void setExStyle(HWnd hwnd, std::uint32_t newExStyle) {
    Window* w = liveWindow(hwnd);
    if (!w) return;
    // TopMost is kept as it was; setWindowPos with kTopMost or kNoTopMost changes it.
    w->exStyle = (newExStyle & ~wsx::TopMost) | (w->exStyle & wsx::TopMost);
}

std::string windowText(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? w->text : std::string();
}

void setWindowText(HWnd hwnd, std::string_view text) {
    // A std::string copy supplies the terminating NUL that a string_view may lack.
    const std::string copy(text);
    sendMessage(hwnd, msg::SetText, 0, LParam(copy.c_str()));
}

// --- Family ---

HWnd parent(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? w->parent : nullptr;
}

HWnd owner(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? w->owner : nullptr;
}

HWnd topLevelOf(HWnd hwnd) { return topLevel(liveWindow(hwnd)); }

std::vector<HWnd> children(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? w->children : std::vector<HWnd>{};
}

std::vector<HWnd> topLevelWindows() { return userState().topLevels; }

bool isChild(HWnd ancestor, HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    // A window is not its own child; any depth of descent counts.
    return w && liveWindow(ancestor) && w != ancestor && isAncestorOrSelf(ancestor, w);
}

// --- Geometry ---

SizeLimits userSizeLimits(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    if (!w) return {};
    const Size now{w->rect.width(), w->rect.height()};
    // Without a sizing frame, both limits are the current size.
    if (!(w->style & ws::ThickFrame)) return {now, now};
    MinMaxInfo info;
    info.minTrackSize = {1, 1};
    info.maxTrackSize = {32767, 32767};
    sendMessage(w, msg::GetMinMaxInfo, 0, LParam(&info));
    // The answer is clamped: min {0,50} and max {20,20} give a least of {1,50} and a most of
    // {20,50}.
    const Size least{std::max(info.minTrackSize.x, 1), std::max(info.minTrackSize.y, 1)};
    return {least, {std::max(info.maxTrackSize.x, least.cx), std::max(info.maxTrackSize.y, least.cy)}};
}

Rect windowRect(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? windowRectOnScreen(w) : Rect{};
}

Rect clientRect(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? Rect{0, 0, w->client.width(), w->client.height()} : Rect{};
}

Rect clientRectInWindow(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? w->client.offset(-w->rect.left, -w->rect.top) : Rect{};
}

Point clientToScreen(HWnd hwnd, Point p) {
    Window* w = liveWindow(hwnd);
    if (!w) return p;
    const Point o = clientOriginOnScreen(w);
    return {p.x + o.x, p.y + o.y};
}

Point screenToClient(HWnd hwnd, Point p) {
    Window* w = liveWindow(hwnd);
    if (!w) return p;
    const Point o = clientOriginOnScreen(w);
    return {p.x - o.x, p.y - o.y};
}

bool setWindowPos(HWnd hwnd, HWnd insertAfter, int x, int y, int cx, int cy, unsigned flags) {
    Window* w = liveWindow(hwnd);
    if (!w) return false;
    auto& s = userState();
    WindowPos pos{w, insertAfter, x, y, cx, cy, flags};
    // NoMove and NoSize prefill the current values, so WindowPosChanging shows the procedure the
    // real target; the procedure may rewrite the position and the flags, which are read back.
    if (flags & swp::NoMove) pos.x = w->rect.left, pos.y = w->rect.top;
    if (flags & swp::NoSize) pos.cx = w->rect.width(), pos.cy = w->rect.height();
    sendMessage(w, msg::WindowPosChanging, 0, LParam(&pos));
    if (!w->alive) return false;
    flags = pos.flags;

    const Rect oldRect = w->rect;
    const Rect oldClient = w->client;
    Rect newRect = normalizedRect(pos.x, pos.y, pos.cx, pos.cy);
    // After normalization, NoMove and NoSize are applied again against the old rectangle,
    // overriding any change the procedure made to those values.
    if (flags & swp::NoMove) newRect = newRect.offset(oldRect.left - newRect.left, oldRect.top - newRect.top);
    if (flags & swp::NoSize) newRect = Rect::fromSize(newRect.left, newRect.top, oldRect.width(), oldRect.height());
    const bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
    const bool sized = newRect.width() != oldRect.width() || newRect.height() != oldRect.height();
    const bool frameChanged = flags & swp::FrameChanged;
    if (moved || sized || frameChanged) {
        NcCalcSizeParams calc;
        // Slots 0 and 1 hold the new rectangle and slot 2 the old one; the client is read back
        // from slot 0.
        calc.rect[0] = calc.rect[1] = newRect;
        calc.rect[2] = oldRect;
        calc.pos = &pos;
        sendMessage(w, msg::NcCalcSize, 1, LParam(&calc));
        if (!w->alive) return false;
        w->rect = newRect;
        w->client = sanitizedClient(calc.rect[0]);
    }

    const bool wasVisible = w->style & ws::Visible;
    // Restacking counts only when the order actually changed.
    const bool restacked = !(flags & swp::NoZOrder) && restack(w, pos.insertAfter);
    if (flags & swp::ShowWindow) w->style |= ws::Visible;
    if (flags & swp::HideWindow) w->style &= ~ws::Visible;
    const bool visible = w->style & ws::Visible;

    if (!w->parent) {
        if (sized) resizeBackBuffer(w);
        // A move the display itself made is not echoed back to it.
        if ((moved || sized) && s.placedByDisplay != w) backend().windowMoved(w, w->rect);
        if (restacked) backend().windowRestacked();
        if (visible != wasVisible && !(w->style & ws::Minimize)) backend().windowShown(w, visible);
    }
    if (moved || sized || frameChanged || restacked || visible != wasVisible) windowAreasChanged(w);

    const bool clientSized = w->client.width() != oldClient.width() || w->client.height() != oldClient.height();
    if (!(flags & swp::NoRedraw)) {
        // A child that moves, resizes or hides has its old area repainted in the parent.
        if (w->parent && wasVisible && (moved || sized || !visible)) invalidateInParent(w, oldRect);
        const bool shown = visible && !wasVisible;
        if (visible && (sized || frameChanged || shown || clientSized || (flags & swp::NoCopyBits) ||
                        (w->parent && (moved || restacked))))
            invalidateWhole(w);
    }

    if (wasVisible && !visible) {
        loseFocusInside(w);
        if (s.active == w) activateAnotherWindow(w);
    }
    // A visible top-level window is activated by every call without NoActivate, even when nothing
    // changed.
    if (!w->parent && visible && !(flags & swp::NoActivate)) setActiveWindow(w);
    if (!w->alive) return false;

    WindowPos done{w, pos.insertAfter, w->rect.left, w->rect.top, w->rect.width(), w->rect.height(), flags};
    sendMessage(w, msg::WindowPosChanged, 0, LParam(&done));
    // Move follows a change of the client origin and Size a change of the client size, both after
    // WindowPosChanged.
    if (w->alive && (moved || w->client.left != oldClient.left || w->client.top != oldClient.top))
        sendMessage(w, msg::Move, 0, makeLParam(w->client.left, w->client.top));
    if (w->alive && clientSized)
        sendMessage(w, msg::Size, WParam(sizeKindOf(w)), makeLParam(w->client.width(), w->client.height()));
    return true;
}

bool moveWindow(HWnd hwnd, int x, int y, int cx, int cy, bool repaint) {
    // The z-order and activation are left alone; repaint false only suppresses invalidation.
    return setWindowPos(hwnd, nullptr, x, y, cx, cy,
                        swp::NoZOrder | swp::NoActivate | (repaint ? 0u : swp::NoRedraw));
}

namespace {

Window* deepestWindowAt(Window* w, Point screen) {
    const Point o = clientOriginOnScreen(w);
    // A point on the frame stops here; only points inside the client area descend into children.
    if (!Rect::fromSize(o.x, o.y, w->client.width(), w->client.height()).contains(screen)) return w;
    for (Window* c : w->children) {
        // Children are tried front first; the disabled and the minimized ones are not skipped.
        if (!(c->style & ws::Visible)) continue;
        if (windowRectOnScreen(c).contains(screen) && shapeContains(c, screen)) return deepestWindowAt(c, screen);
    }
    return w;
}

}  // namespace

HWnd windowFromPoint(Point screen) {
    // Top-level windows are tried front first, skipping the hidden and the minimized.
    for (Window* top : userState().topLevels) {
        if (!isShownOnScreen(top)) continue;
        if (top->rect.contains(screen) && shapeContains(top, screen)) return deepestWindowAt(top, screen);
    }
    return nullptr;
}

// Looks one level down only: the parent is returned when no child is hit, and null when the point
// is outside the parent's client area.
HWnd childWindowFromPoint(HWnd parentHandle, Point client) {
    Window* p = liveWindow(parentHandle);
    if (!p || !Rect{0, 0, p->client.width(), p->client.height()}.contains(client)) return nullptr;
    const Point screen = clientToScreen(p, client);
    for (Window* c : p->children)
        if ((c->style & ws::Visible) && windowRectOnScreen(c).contains(screen) && shapeContains(c, screen)) return c;
    return p;
}

// --- Visibility and state ---

bool showWindow(HWnd hwnd, ShowCmd cmd) {
    Window* w = liveWindow(hwnd);
    if (!w) return false;
    const bool wasVisible = w->style & ws::Visible;
    constexpr unsigned keep = swp::NoMove | swp::NoSize;
    // Children never take activation through showWindow.
    const unsigned activate = w->parent ? swp::NoActivate : 0u;
    // ShowWindow 1 is sent only when the window was hidden; the window then goes on top and
    // becomes visible.
    auto show = [&](unsigned flags) {
        if (!wasVisible) {
            sendMessage(w, msg::ShowWindow, 1);
            if (!w->alive) return;
        }
        setWindowPos(w, kTop, 0, 0, 0, 0, keep | swp::ShowWindow | flags);
    };
    switch (cmd) {
    case ShowCmd::Hide:
        if (!wasVisible) return false;
        sendMessage(w, msg::ShowWindow, 0);
        setWindowPos(w, nullptr, 0, 0, 0, 0, keep | swp::NoZOrder | swp::NoActivate | swp::HideWindow);
        break;
    case ShowCmd::ShowMinimized:
    case ShowCmd::Minimize:
    case ShowCmd::ShowMinNoActive:
        // The minimize commands first show the window without activating it, then minimize it.
        show(swp::NoActivate);
        if (w->alive) applyMinimized(w, true);
        break;
    case ShowCmd::ShowMaximized: {
        // normalRect is saved before maximizing; the window then fills its parent's client area or
        // the work area. An already maximized window is only shown.
        if (w->alive && !(w->style & ws::Maximize)) {
            applyMinimized(w, false);
            w->normalRect = w->rect;
            w->style |= ws::Maximize;
            const Rect area = w->parent ? Rect{0, 0, w->parent->client.width(), w->parent->client.height()}
                                        : backend().workArea();
            if (!wasVisible) sendMessage(w, msg::ShowWindow, 1);
            setWindowPos(w, kTop, area.left, area.top, area.width(), area.height(),
                         swp::ShowWindow | swp::FrameChanged | activate);
        } else {
            show(activate);
        }
        break;
    }
    case ShowCmd::ShowNormal:
    case ShowCmd::Restore:
        applyMinimized(w, false);
        // A maximized window gets its saved normal rectangle back; otherwise it is only shown.
        if (w->style & ws::Maximize) {
            w->style &= ~ws::Maximize;
            const Rect r = w->normalRect;
            if (!wasVisible) sendMessage(w, msg::ShowWindow, 1);
            setWindowPos(w, kTop, r.left, r.top, r.width(), r.height(),
                         swp::ShowWindow | swp::FrameChanged | activate);
        } else {
            show(activate);
        }
        break;
    case ShowCmd::Show:
        applyMinimized(w, false);
        show(activate);
        break;
    case ShowCmd::ShowNoActivate:
        show(swp::NoActivate);
        break;
    case ShowCmd::ShowNA:
        show(swp::NoActivate | swp::NoZOrder);
        break;
    }
    return wasVisible;
}

bool isVisible(HWnd hwnd) {
    for (Window* w = liveWindow(hwnd); w; w = w->parent)
        if (!(w->style & ws::Visible)) return false;
    // A dead handle yields false, even though the loop runs zero times.
    return liveWindow(hwnd) != nullptr;
}

bool isIconic(HWnd hwnd) { return style(hwnd) & ws::Minimize; }
bool isZoomed(HWnd hwnd) { return style(hwnd) & ws::Maximize; }

bool enableWindow(HWnd hwnd, bool enable) {
    Window* w = liveWindow(hwnd);
    if (!w) return false;
    const bool wasDisabled = w->style & ws::Disabled;
    // With no change, no Enable message is sent and the current state is returned.
    if (wasDisabled == !enable) return wasDisabled;
    if (enable) {
        w->style &= ~ws::Disabled;
    } else {
        w->style |= ws::Disabled;
        // Disabling drops the focus when it lies in the window or its descendants.
        loseFocusInside(w);
    }
    sendMessage(w, msg::Enable, enable ? 1 : 0);
    return wasDisabled;
}

bool isEnabled(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w && !(w->style & ws::Disabled);
}

// --- Window regions ---

void setWindowIcon(HWnd hwnd, const Surface& icon) {
    Window* w = liveWindow(hwnd);
    // Icons go to the back end for top-level windows only; for children the call does nothing.
    if (w && !w->parent) backend().windowIconChanged(w, icon);
}

void setWindowRegion(HWnd hwnd, std::optional<Region> region, bool redraw) {
    Window* w = liveWindow(hwnd);
    if (!w) return;
    // The whole-window rectangle is computed in window coordinates, the space the shape itself
    // uses.
    const Rect whole{0, 0, w->rect.width(), w->rect.height()};
    w->shape = std::move(region);
    windowAreasChanged(w);
    if (!w->parent) {
        backend().windowShapeChanged(w, w->shape);
    } else if (redraw && (w->style & ws::Visible)) {
        // A child's rect lies in its parent's client coordinates, so it marks the area to repaint
        // in the parent.
        invalidateInParent(w, w->rect);
    }
    if (redraw && (w->style & ws::Visible)) invalidateWindowArea(w, Region(whole), true);
}

std::optional<Region> windowRegion(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    return w ? w->shape : std::nullopt;
}

}  // namespace plat
