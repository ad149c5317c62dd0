// The message box: a plain dialog with an icon, the word-wrapped text and an OK button, run in a
// modal loop while the program's other top-level windows are disabled.
#include <algorithm>
#include "platform/os/system_colors.h"
#include "platform/os/metrics.h"
#include "platform/window/internal.h"

namespace plat {

namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kIconGap = 12;
constexpr int kMaxTextWidth = 420;
constexpr int kButtonWidth = 75, kButtonHeight = 23;
// Command wParam that the OK button sends to its parent and that MessageBoxProc alone treats as
// closing the box.
constexpr WParam kOkCommand = 1;
// Used both to create the box and, in messageBox, to measure how much frame and caption this style
// adds around the client area.
constexpr std::uint32_t kBoxStyle = ws::Popup | ws::Caption | ws::SysMenu;
constexpr unsigned kTextFlags = dt::WordBreak | dt::NoPrefix | dt::ExpandTabs;

// Builds a new font from the system message face and height on each call; drawIcon asks for weight
// 700 for the marks on its icons, and everything else uses the default 400.
std::shared_ptr<Font> messageFont(int weight = 400) {
    LogFont lf;
    lf.face = nonClientFonts().message;
    lf.height = nonClientFonts().height;
    lf.weight = weight;
    return createFont(lf);
}

// Draws the chosen icon inside r; MbIcon::None draws nothing but still leaves the context in
// transparent background mode.
void drawIcon(Dc& dc, const Rect& r, MbIcon icon) {
    const ColorRef white = rgb(255, 255, 255);
    auto roundSign = [&](ColorRef fill, const char* mark) {
        dc.setPen(Pen{PenStyle::Solid, 1, fill});
        dc.setBrush(Brush{BrushStyle::Solid, fill});
        dc.ellipse(r);
        dc.selectFont(messageFont(700));
        dc.setTextColor(white);
        Rect t = r;
        dc.drawText(mark, t, dt::Center | dt::VCenter | dt::SingleLine | dt::NoPrefix);
    };
    dc.setBkMode(BkMode::Transparent);
    switch (icon) {
    case MbIcon::None: break;
    case MbIcon::Error: {
        dc.setPen(Pen{PenStyle::Solid, 1, rgb(160, 0, 0)});
        dc.setBrush(Brush{BrushStyle::Solid, rgb(220, 0, 0)});
        dc.ellipse(r);
        dc.setPen(Pen{PenStyle::Solid, 3, white});
        // The cross is inset 10 pixels on each side, so a 32-pixel icon gets a 12 by 12 cross.
        const Rect x = r.inflate(-10, -10);
        dc.moveTo({x.left, x.top});
        dc.lineTo({x.right, x.bottom});
        dc.moveTo({x.right, x.top});
        dc.lineTo({x.left, x.bottom});
        break;
    }
    case MbIcon::Warning: {
        dc.setPen(Pen{PenStyle::Solid, 1, rgb(0, 0, 0)});
        dc.setBrush(Brush{BrushStyle::Solid, rgb(255, 220, 0)});
        // The base corners use right - 1 and bottom - 1 so the triangle's outline stays inside r.
        dc.polygon({{r.left + r.width() / 2, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}});
        dc.selectFont(messageFont(700));
        dc.setTextColor(0);
        // The "!" is moved 4 pixels down so it sits in the wider lower part of the triangle.
        Rect t = r.offset(0, 4);
        dc.drawText("!", t, dt::Center | dt::VCenter | dt::SingleLine | dt::NoPrefix);
        break;
    }
    case MbIcon::Information: roundSign(rgb(0, 90, 200), "i"); break;
    case MbIcon::Question: roundSign(rgb(0, 90, 200), "?"); break;
    }
}

// A self-drawn push button: a press captures the mouse, the look follows whether the pointer is
// inside, and only a release inside sends kOkCommand to the parent.
class OkButtonProc final : public WindowProc {
public:
    LResult handle(HWnd hwnd, Msg m, WParam wParam, LParam lParam) override {
        switch (m) {
        case msg::LButtonDown:
        case msg::LButtonDblClk:
            setCapture(hwnd);
            setPressed(hwnd, true);
            return 0;
        case msg::MouseMove:
            // While captured, leaving the button shows it raised and coming back shows it pressed
            // again.
            if (capture() == hwnd) setPressed(hwnd, inside(hwnd, lParam));
            return 0;
        case msg::LButtonUp:
            // A release without this button holding the capture, such as after the capture was
            // taken away, does nothing.
            if (capture() != hwnd) return 0;
            releaseCapture();
            setPressed(hwnd, false);
            if (inside(hwnd, lParam)) sendMessage(parent(hwnd), msg::Command, kOkCommand, LParam(hwnd));
            return 0;
        case msg::KeyDown:
            // Keys are passed on to the box so Return, Escape and Space work there even when the
            // button has the focus.
            return sendMessage(parent(hwnd), m, wParam, lParam);
        case msg::Paint: paint(hwnd); return 0;
        default: return defWindowProc(hwnd, m, wParam, lParam);
        }
    }

private:
    static bool inside(HWnd hwnd, LParam lParam) { return clientRect(hwnd).contains(pointFromLParam(lParam)); }

    // Repaints only when the state really changes, which keeps mouse moves from causing a repaint
    // each time.
    void setPressed(HWnd hwnd, bool pressed) {
        if (pressed_ == pressed) return;
        pressed_ = pressed;
        invalidateRect(hwnd, nullptr, false);
    }

    void paint(HWnd hwnd) {
        PaintScope paint(hwnd);
        Dc* dc = paint.dc();
        if (!dc) return;
        Rect r = clientRect(hwnd);
        dc->drawFrameControl(r, FrameControl::Button, dfcs::ButtonPush | (pressed_ ? dfcs::Pushed : 0u));
        dc->selectFont(messageFont());
        dc->setBkMode(BkMode::Transparent);
        dc->setTextColor(sysColor(color::BtnText));
        Rect text = pressed_ ? r.offset(1, 1) : r;
        dc->drawText("OK", text, dt::Center | dt::VCenter | dt::SingleLine | dt::NoPrefix);
        dc->drawFocusRect(r.inflate(-4, -4));
    }

    bool pressed_ = false;
};

// Never destroys its window itself: it only sets done_, which the modal loop in messageBox checks
// after each dispatched message.
class MessageBoxProc final : public WindowProc {
public:
    MessageBoxProc(std::string text, MbIcon icon, Rect iconRect, Rect textRect)
        : text_(std::move(text)), icon_(icon), iconRect_(iconRect), textRect_(textRect) {}

    bool done() const { return done_; }

    LResult handle(HWnd hwnd, Msg m, WParam wParam, LParam lParam) override {
        switch (m) {
        case msg::Command:
            if (wParam == kOkCommand) done_ = true;
            return 0;
        // Close is not passed to defWindowProc, so the window stays until messageBox destroys it
        // after the loop.
        case msg::Close: done_ = true; return 0;
        case msg::KeyDown:
            if (wParam == WParam(vk::Return) || wParam == WParam(vk::Escape) || wParam == WParam(vk::Space))
                done_ = true;
            return 0;
        case msg::Paint: paint(hwnd); return 0;
        default: return defWindowProc(hwnd, m, wParam, lParam);
        }
    }

private:
    void paint(HWnd hwnd) {
        PaintScope paint(hwnd);
        Dc* dc = paint.dc();
        if (!dc) return;
        drawIcon(*dc, iconRect_, icon_);
        dc->selectFont(messageFont());
        dc->setBkMode(BkMode::Transparent);
        dc->setTextColor(sysColor(color::WindowText));
        Rect r = textRect_;
        dc->drawText(text_, r, kTextFlags);
    }

    std::string text_;
    MbIcon icon_;
    Rect iconRect_, textRect_;
    bool done_ = false;
};

struct BoxLayout {
    Size client;
    Rect icon, text, button;  // client coordinates
};

// Measures the text wrapped at kMaxTextWidth and places everything around it. Example: 300 by 45
// text with an icon gives iconSpace 44, width max(344, 150) + 24 = 368, height 12 + 45 + 12 + 23 +
// 12 = 104, and the button at left (368 - 75) / 2 = 146.
BoxLayout layOut(std::string_view text, MbIcon icon) {
    Dc measure;
    measure.selectFont(messageFont());
    Rect bounds{0, 0, kMaxTextWidth, 0};
    measure.drawText(text, bounds, kTextFlags | dt::CalcRect);
    // Empty text still gets a width of 1 and the height of one line of the font.
    const int textWidth = std::max(bounds.width(), 1);
    const int textHeight = std::max(bounds.height(), measure.textMetrics().height);
    const int iconSpace = icon == MbIcon::None ? 0 : kIconSize + kIconGap;
    const int bodyHeight = std::max(textHeight, icon == MbIcon::None ? 0 : kIconSize);

    BoxLayout l;
    // The width is at least two button widths, so the button never fills the box from edge to
    // edge.
    l.client.cx = std::max(iconSpace + textWidth, kButtonWidth * 2) + 2 * kMargin;
    l.client.cy = kMargin + bodyHeight + kMargin + kButtonHeight + kMargin;
    if (icon != MbIcon::None) l.icon = Rect::fromSize(kMargin, kMargin, kIconSize, kIconSize);
    // Text shorter than the icon is centred vertically against it.
    const int textTop = kMargin + (bodyHeight - textHeight) / 2;
    l.text = Rect::fromSize(kMargin + iconSpace, textTop, textWidth, textHeight);
    l.button = Rect::fromSize((l.client.cx - kButtonWidth) / 2, kMargin + bodyHeight + kMargin, kButtonWidth,
                              kButtonHeight);
    return l;
}

}  // namespace

// Returns 1 on every path, including when the box cannot be created.
int messageBox(HWnd ownerWindow, std::string_view text, std::string_view caption, MbIcon icon) {
    auto& s = userState();
    const BoxLayout l = layOut(text, icon);
    // Asks for the client rectangle of a 1000 by 1000 window with the box's style; the difference
    // is the frame size. If that client came out 994 by 971, the box would be l.client.cx + 6 wide
    // and l.client.cy + 29 high.
    const Rect frameProbe = defaultClientRect({0, 0, 1000, 1000}, kBoxStyle, 0);
    const int width = l.client.cx + 1000 - frameProbe.width();
    const int height = l.client.cy + 1000 - frameProbe.height();
    const Rect area = workArea();

    MessageBoxProc boxProc(std::string(text), icon, l.icon, l.text);
    OkButtonProc buttonProc;
    CreateParams cp;
    cp.text = std::string(caption);
    cp.style = kBoxStyle;
    // With no owner given, the currently active window becomes the owner.
    cp.owner = ownerWindow ? ownerWindow : s.active;
    cp.proc = &boxProc;
    cp.x = area.left + (area.width() - width) / 2;
    cp.y = area.top + (area.height() - height) / 2;
    cp.width = width;
    cp.height = height;
    HWnd box = createWindow(cp);
    if (!box) return 1;
    CreateParams bp;
    bp.style = ws::Child | ws::Visible;
    bp.parent = box;
    bp.proc = &buttonProc;
    bp.x = l.button.left;
    bp.y = l.button.top;
    bp.width = l.button.width();
    bp.height = l.button.height();
    createWindow(bp);

    const HWnd previouslyActive = s.active;
    std::vector<HWnd> disabled;
    // Only windows that were enabled are disabled and remembered, so windows already disabled stay
    // disabled afterwards.
    for (HWnd top : topLevelWindows())
        if (top != box && isEnabled(top)) {
            enableWindow(top, false);
            disabled.push_back(top);
        }
    // Keeps the box listed for openMessageBoxes while the loop runs.
    s.messageBoxes.push_back({box, std::string(caption), std::string(text)});
    showWindow(box, ShowCmd::ShowNormal);
    setFocus(box);

    Message m;
    // The loop also ends if the box is destroyed by some other means.
    while (!boxProc.done() && isWindow(box)) {
        // getMessage returning false means a quit message was taken; it is posted again so the
        // program's own loop still sees it and exits.
        if (!getMessage(m)) {
            postQuitMessage(int(m.wParam));
            break;
        }
        translateMessage(m);
        dispatchMessage(m);
    }

    // Other windows are enabled again before the box is destroyed, and activation goes back only
    // to a window that still exists and is visible.
    std::erase_if(s.messageBoxes, [box](const OpenMessageBox& b) { return b.hwnd == box; });
    for (HWnd h : disabled) enableWindow(h, true);
    destroyWindow(box);
    if (isWindow(previouslyActive) && isVisible(previouslyActive)) setActiveWindow(previouslyActive);
    return 1;
}

// Returns a copy, so callers may keep it while boxes open and close.
std::vector<OpenMessageBox> openMessageBoxes() { return userState().messageBoxes; }

}  // namespace plat
