// The tracking loop of a menu level: a nested modal loop that looks at every message before the
// program does, for as long as the level tracks and the menu holds the mouse capture.
#include <algorithm>
#include <optional>
#include <vector>

#include "runtime/Controls.h"
#include "skin/menus/zel_item.h"
#include "skin/menus/zel_item_view.h"
#include "skin/menus/zel_menu_click.h"
#include "skin/menus/zel_popup_window.h"
#include "skin/zel_messages.h"

namespace {

constexpr std::uint32_t kTick = 50, kHoverOpen = 500;

std::vector<TZelItemView*>& Levels() {
    static std::vector<TZelItemView*> levels;
    return levels;
}

// Lists a level among the open ones while its loop runs.
class OpenLevel {
public:
    explicit OpenLevel(TZelItemView* view) : view_(view) { Levels().push_back(view); }
    ~OpenLevel() { std::erase(Levels(), view_); }
    OpenLevel(const OpenLevel&) = delete;
    OpenLevel& operator=(const OpenLevel&) = delete;

private:
    TZelItemView* view_;
};

bool IsKeyDown(plat::Msg m) { return m == plat::msg::KeyDown || m == plat::msg::SysKeyDown; }
bool IsKeyUp(plat::Msg m) { return m == plat::msg::KeyUp || m == plat::msg::SysKeyUp; }
bool IsChar(plat::Msg m) { return m == plat::msg::Char || m == plat::msg::SysChar; }
bool IsButtonDown(plat::Msg m) { return m == plat::msg::LButtonDown || m == plat::msg::RButtonDown; }
bool IsSwallowedMouse(plat::Msg m) {
    using namespace plat::msg;
    return m == LButtonDblClk || m == RButtonUp || m == RButtonDblClk || m == MButtonDown || m == MButtonUp ||
           m == MouseWheel;
}
bool IsFrameMouse(plat::Msg m) { return m >= plat::msg::NcMouseMove && m <= plat::msg::NcRButtonUp; }

}  // namespace

// What a level holds while it tracks: the tracking mark, the session, the tick timer and (for the
// first level) the mouse capture. Taken together and given back together, also when a handler
// throws, so that no capture or timer outlives the loop and no level keeps a session that ended.
class TZelTrackingScope {
public:
    TZelTrackingScope(TZelItemView& view, TZelMenuSession& session, std::uintptr_t& timer)
        : view_(view), session_(session), timer_(timer) {
        view_.tracking_ = true;
        view_.session_ = &session_;
        timer_ = plat::setTimer(nullptr, 0, kTick);
    }
    ~TZelTrackingScope() {
        view_.SetScrollState(TZelMenuScroll::None);
        plat::killTimer(nullptr, timer_);
        timer_ = 0;
        view_.tracking_ = false;
        view_.session_ = nullptr;
        if (takesCapture_ && --session_.captureCount == 0 && plat::capture() == session_.captureWindow)
            plat::releaseCapture();
    }
    TZelTrackingScope(const TZelTrackingScope&) = delete;
    TZelTrackingScope& operator=(const TZelTrackingScope&) = delete;

    void TakeCapture() {
        takesCapture_ = true;
        if (session_.captureCount++ == 0) {
            session_.captureWindow = view_.control_->Handle();
            plat::setCapture(session_.captureWindow);
        }
    }

private:
    TZelItemView& view_;
    TZelMenuSession& session_;
    std::uintptr_t& timer_;
    bool takesCapture_ = false;
};

// The loop-local state of one level's tracking.
class TZelMenuTracker {
public:
    TZelMenuTracker(TZelItemView& view, TZelMenuSession& session) : view_(view), session_(session) {}
    void Run(bool byKeyboard);

private:
    bool Continues() const;
    void Handle(const plat::Message& m);
    void Tick();
    void ButtonDown(const plat::Message& m);
    void ButtonUp(const plat::Message& m);
    void PointerMoved(plat::Point screen);
    void Key(const plat::Message& m);
    void Enter();
    void Character(char ch);
    // A release or press on the current item acts as Enter, which opens a submenu from the keyboard
    // (its first item current).
    void PostEnter();
    // The bar moves to its next or previous item and opens it, from a first-level popup.
    void MoveBar(bool forward);
    // Whether the point is on this level or one above it: a popup's window, or an item of the bar.
    bool OnMenu(plat::Point screen) const;
    // The levels below view stop; view keeps its item.
    static void CloseBelow(TZelItemView& view);
    // The scroll button of this level at a client point, if any.
    TZelMenuScroll ScrollButtonAt(plat::Point client) const;

    TZelItemView& view_;
    TZelMenuSession& session_;
    std::uintptr_t timer_ = 0;
    std::uint32_t hover_ = 0;
    plat::Point tickPoint_;
};

void TZelMenuTracker::Run(bool byKeyboard) {
    {
        TZelTrackingScope scope(view_, session_, timer_);
        tickPoint_ = plat::cursorPos();
        if (byKeyboard) {
            view_.SetCurrent(view_.Step(nullptr, true));
        } else if (view_.ControlScreenRect().contains(tickPoint_)) {
            if (TZelItem* under = view_.ItemAt(view_.control_->ScreenToClient(tickPoint_))) view_.SetCurrent(under);
        }
        scope.TakeCapture();
        view_.RepaintAll();
        while (Continues()) {
            plat::Message m;
            if (!plat::peekMessage(m, plat::PeekFlags::Remove)) {
                plat::waitMessage();
                continue;
            }
            // A handler's failure is reported as the program's own loop would, and the menu goes on.
            try {
                Handle(m);
            } catch (...) {
                HandleMessageException();
            }
        }
        // The capture went elsewhere or the owner moved: nothing stays open.
        if (view_.tracking_) view_.EndAll();
        if (view_.parent_) view_.parent_->RepaintAll();
    }
    view_.RepaintAll();
}

bool TZelMenuTracker::Continues() const {
    if (!view_.tracking_ || plat::capture() != session_.captureWindow) return false;
    return !session_.ownerWindow || plat::windowRect(session_.ownerWindow) == session_.ownerRect;
}

void TZelMenuTracker::Handle(const plat::Message& m) {
    using namespace plat;
    const TMessage message = TMessage::FromQueued(m);
    if (m.message == msg::Quit) {
        view_.EndAll();
        postQuitMessage(TWMCode::From(message).Code);  // left for the program's own loop
        return;
    }
    if (m.message == msg::Timer && !m.hwnd) {
        const std::uintptr_t id = TWMTimer::From(message).TimerId;
        if (id == timer_) return Tick();
        if (id && id == view_.scrollTimer_) {
            view_.ScrollBy(view_.scrollState_);
            return;
        }
    }
    if (IsFrameMouse(m.message)) {
        view_.EndAll();
        redeliverMouseButton(m);
        return;
    }
    if (IsButtonDown(m.message)) return ButtonDown(m);
    if (m.message == msg::LButtonUp) return ButtonUp(m);
    if (m.message == msg::MouseMove) return PointerMoved(m.pt);
    if (IsSwallowedMouse(m.message) || IsKeyUp(m.message)) return;
    if (IsKeyDown(m.message)) return Key(m);
    if (IsChar(m.message)) return Character(TWMChar::From(message).CharCode);
    const bool ours = view_.control_->HandleAllocated() && m.hwnd == view_.control_->WindowHandle();
    if (ours && m.message == zelmsg::OpenSubmenu) return view_.OpenCurrentSubmenu(TWMCode::From(message).Code != 0);
    if (ours && m.message == zelmsg::MenuEnter) return Enter();
    dispatchMessage(m);
}

void TZelMenuTracker::Tick() {
    const plat::Point now = plat::cursorPos();
    if (now != tickPoint_) {
        tickPoint_ = now;
        hover_ = 0;
        return;
    }
    hover_ += kTick;
    if (hover_ < kHoverOpen) return;
    hover_ = 0;
    if (!session_.hoverNeedsMove && view_.ControlScreenRect().contains(now))
        plat::postMessage(view_.control_->Handle(), zelmsg::OpenSubmenu, 0, 0);
}

bool TZelMenuTracker::OnMenu(plat::Point screen) const {
    for (const TZelItemView* v = &view_; v; v = v->parent_) {
        if (!v->ControlScreenRect().contains(screen)) continue;
        if (!v->horizontal_ || v->ItemAt(v->control_->ScreenToClient(screen))) return true;
    }
    return false;
}

void TZelMenuTracker::ButtonDown(const plat::Message& m) {
    if (view_.current_ && view_.ScreenRect(*view_.current_).contains(m.pt)) {
        PostEnter();
        return;
    }
    // A press elsewhere on the menu (an ancestor's open item, a separator, the margin) keeps it.
    if (OnMenu(m.pt)) return;
    view_.EndAll();
    plat::redeliverMouseButton(m);
}

void TZelMenuTracker::ButtonUp(const plat::Message& m) {
    if (view_.current_ && view_.ScreenRect(*view_.current_).contains(m.pt)) {
        PostEnter();
        return;
    }
    if (!OnMenu(m.pt)) view_.EndAll();
}

void TZelMenuTracker::PointerMoved(plat::Point screen) {
    if (session_.lastPointer == screen) return;
    session_.lastPointer = screen;
    session_.hoverNeedsMove = false;
    hover_ = 0;
    if (view_.ControlScreenRect().contains(screen)) {
        const plat::Point client = view_.control_->ScreenToClient(screen);
        TZelItem* under = view_.ItemAt(client);
        // Off the items a popup has no current item; the bar keeps its own.
        if (under || !view_.horizontal_) view_.SetCurrent(under);
        view_.SetScrollState(ScrollButtonAt(client));
        return;
    }
    view_.SetScrollState(TZelMenuScroll::None);
    for (TZelItemView* v = &view_.TopView(); v && v != &view_; v = v->child_) {
        if (!v->ControlScreenRect().contains(screen)) continue;
        TZelItem* under = v->ItemAt(v->control_->ScreenToClient(screen));
        if (under && under != v->current_) {
            CloseBelow(*v);
            v->SetCurrent(under);
            plat::postMessage(v->control_->Handle(), zelmsg::OpenSubmenu, 0, 0);
        }
        return;
    }
}

TZelMenuScroll TZelMenuTracker::ScrollButtonAt(plat::Point client) const {
    for (const TZelMenuScroll way : {TZelMenuScroll::Up, TZelMenuScroll::Down})
        if (view_.ScrollButtonRect(way).contains(client)) return way;
    return TZelMenuScroll::None;
}

void TZelMenuTracker::CloseBelow(TZelItemView& view) {
    for (TZelItemView* v = view.child_; v; v = v->child_) {
        v->tracking_ = false;
        v->SetCurrent(nullptr);
    }
    view.RepaintAll();
}

// A private message rather than a key: left over after the menu ended, it means nothing to the form.
void TZelMenuTracker::PostEnter() { plat::postMessage(view_.control_->Handle(), zelmsg::MenuEnter, 0, 0); }

void TZelMenuTracker::Enter() {
    TZelItem* current = view_.current_;
    if (!current) return;
    if (current->Count() > 0) {
        view_.OpenCurrentSubmenu(true);
    } else if (current->Selectable()) {
        ZelPostItemClick(*current);
        view_.EndAll();
    }
}

void TZelMenuTracker::MoveBar(bool forward) {
    TZelItemView& bar = view_.TopView();
    CloseBelow(bar);
    bar.SetCurrent(bar.Step(bar.current_, forward));
    plat::postMessage(bar.control_->Handle(), zelmsg::OpenSubmenu, 1, 0);
}

void TZelMenuTracker::Key(const plat::Message& m) {
    using namespace plat;
    if (keyState(vk::LButton) < 0) return;
    const bool bar = view_.horizontal_;
    TZelItemView* parent = view_.parent_;
    const bool underBar = parent && parent->horizontal_;
    TZelItem* current = view_.current_;
    const unsigned short key = TWMKey::From(TMessage::FromQueued(m)).CharCode;
    switch (key) {
        case vk::Return: Enter(); return;
        case vk::Tab:
        case vk::Space: return;
        case vk::Menu:
        case vk::F10:
            view_.EndAll();
            session_.endedByKey = key;
            return;
        case vk::Escape:
            if (bar) {
                view_.EndAll();
            } else {
                view_.CloseLevel();
            }
            return;
        case vk::Left:
            if (bar) {
                view_.SetCurrent(view_.Step(current, false));
            } else if (underBar) {
                MoveBar(false);
            } else if (parent) {
                view_.CloseLevel();
            }
            return;
        case vk::Right:
            if (bar) {
                view_.SetCurrent(view_.Step(current, true));
            } else if (!current) {
                return;
            } else if (current->Count() > 0) {
                view_.OpenCurrentSubmenu(true);
            } else if (underBar) {
                MoveBar(true);
            } else if (parent) {
                view_.CloseLevel();
            }
            return;
        case vk::Up:
            if (!bar) view_.SetCurrent(view_.Step(current, false));
            return;
        case vk::Down:
            if (bar) {
                if (current) view_.OpenCurrentSubmenu(true);
            } else {
                view_.SetCurrent(view_.Step(current, true));
            }
            return;
        default: translateMessage(m); return;
    }
}

void TZelMenuTracker::Character(char ch) {
    if (TZelItem* item = view_.AccelItem(ch)) {
        view_.SetCurrent(item);
        PostEnter();
    }
}

// --- TZelItemView ---

void TZelItemView::Track(TZelMenuSession& session, bool byKeyboard) {
    OpenLevel listed(this);
    TZelMenuTracker(*this, session).Run(byKeyboard);
}

const std::vector<TZelItemView*>& TZelItemView::OpenLevels() { return Levels(); }

void TZelItemView::EndAll() {
    for (TZelItemView* v = &TopView(); v; v = v->child_) {
        v->tracking_ = false;
        v->SetCurrent(nullptr);
        v->RepaintAll();
    }
}

void TZelItemView::CloseLevel() {
    if (session_) session_->hoverNeedsMove = true;
    tracking_ = false;
    SetCurrent(nullptr);
    RepaintAll();
}

void TZelItemView::OpenCurrentSubmenu(bool byKeyboard) {
    TZelItem* item = current_;
    if (!item || !item->Enabled() || item->Count() == 0 || !session_ || scrollState_ != TZelMenuScroll::None) return;
    const plat::Rect r = ScreenRect(*item);
    const plat::Point point = horizontal_ ? plat::Point{r.left, r.bottom} : plat::Point{r.right, r.top};
    ZelPopupLevel(*item, this, *session_, point, r, byKeyboard);
    RepaintAll();
}
