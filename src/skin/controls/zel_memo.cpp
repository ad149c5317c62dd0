/*
 * Lays two skinned scroll bars, created hidden as children, over the strips inside the memo's
 * edge, and paints its frame through the theme. UpdateScrollBars keeps the vertical bar's range,
 * page and position in step with the memo's display lines, and content, size and font changes all
 * go through it. In the other direction, moving the bar sets the memo's top line, and navigation
 * keys reach the bar after the memo has handled them.
 */
#include "skin/controls/zel_memo.h"

#include <algorithm>

#include "platform/os/metrics.h"
#include "runtime/ClassRegistry.h"
#include "skin/themes/zel_theme_manager.h"
#include "skin/zel_messages.h"

TZelMemo::TZelMemo(TComponent* owner) : TMemo(owner) {
    const auto bar = [this](const char* name, TZelScrollOrientation orientation) {
        auto* created = new TZelScrollBar(this);
        created->SetName(name);
        created->SetOrientation(orientation);
        created->SetVisible(false);
        created->SetParent(this);
        return created;
    };
    vertical_ = bar("VertScrollBar", TZelScrollOrientation::sbVertical);
    horizontal_ = bar("HorzScrollBar", TZelScrollOrientation::sbHorizontal);
    vertical_->OnScroll = vertical_->LastPageLimit();
    // Every position change of the bar becomes the memo's top line.
    vertical_->OnChange = [this](TObject*) { SetTopLine(vertical_->Position()); };
    // Sizes and ranges the bars once, before any content, resize or font change has happened.
    UpdateScrollBars();
    ThemeManager().RegisterClient(this);
}

TZelMemo::~TZelMemo() {
    ThemeManager().UnregisterClient(this);
    // The bars outlive the memo's own parts: its owner frees them later.
    vertical_->OnChange = nullptr;
}

void TZelMemo::SetThemeObject(const AnsiString& object) {
    theme_.SetObject(object);
    vertical_->SetThemeObject(object);
    horizontal_->SetThemeObject(object);
}

void TZelMemo::SetThemeLink(TZelCustomThemeLink* link) {
    theme_.SetLink(link);
    vertical_->SetThemeLink(link);
    horizontal_->SetThemeLink(link);
    Invalidate();
}

void TZelMemo::Notification(TComponent* component, TOperation operation) {
    TMemo::Notification(component, operation);
    // Each removed component is handed to the theme use to forget.
    if (operation == TOperation::Remove) theme_.Forget(component);
}

void TZelMemo::WndProc(TMessage& message) {
    switch (message.Msg) {
        case zelmsg::ThemeChange:
            // Theme changes stop here without reaching TMemo, and they repaint only for the codes
            // ZelRepaintsOnThemeChange accepts.
            if (ZelRepaintsOnThemeChange(TWMCode::From(message).Code)) Invalidate();
            return;
        case cm::MouseEnter:
        case cm::MouseLeave:
            // Unlike theme changes, enter and leave go on to TMemo once the hot flag that
            // PaintFrame reads has been set.
            hot_ = message.Msg == cm::MouseEnter;
            Invalidate();
            break;
        default: break;
    }
    TMemo::WndProc(message);
}

void TZelMemo::UpdateScrollBars() {
    const TScrollStyle style = ScrollBars();
    const bool vertical = style == TScrollStyle::ssVertical || style == TScrollStyle::ssBoth;
    const bool horizontal = style == TScrollStyle::ssHorizontal || style == TScrollStyle::ssBoth;
    // Over the strips inside the sunken edge that the memo keeps free of text.
    const int edge = plat::systemMetric(plat::sm::CxEdge), across = vertical_->Thickness();
    // Example: with edge 2, thickness 16 and a 200 by 100 memo showing both bars, the vertical bar
    // sits at 182,2 and is 16 by 80, and the horizontal one sits at 2,82 and is 180 by 16.
    // std::max keeps a tiny memo from getting negative sizes.
    vertical_->SetBounds(Width() - edge - across, edge, across,
                         std::max(0, Height() - 2 * edge - (horizontal ? across : 0)));
    horizontal_->SetBounds(edge, Height() - edge - across, std::max(0, Width() - 2 * edge - (vertical ? across : 0)),
                           across);
    vertical_->SetVisible(vertical);
    horizontal_->SetVisible(horizontal);

    vertical_->SetMin(0);
    // The range counts display lines from 0, and an empty memo still gets 0..0.
    vertical_->SetMax(std::max(int(DisplayLines().size()) - 1, 0));
    vertical_->SetPageSize(VisibleLines());
    vertical_->SetEnabled(vertical_->PageSmallerThanRange());
    // Lines are not scrolled sideways (long ones wrap or end at the edge): the bar has nothing to move.
    horizontal_->SetEnabled(false);
    SetTopLine(std::min(TopLine(), vertical_->LastPagePosition()));
    vertical_->SetPosition(TopLine());
}

void TZelMemo::ContentChanged() {
    UpdateScrollBars();
    // At once, so that typing and loading show no half-drawn state.
    Repaint();
}

void TZelMemo::Resize() {
    TMemo::Resize();
    UpdateScrollBars();
}

void TZelMemo::FontChanged() {
    TMemo::FontChanged();
    UpdateScrollBars();
}

void TZelMemo::KeyDown(unsigned short& key, TShiftState shift) {
    TMemo::KeyDown(key, shift);
    // The memo handles the key first, and the bar follows only while it is shown and enabled.
    if (!vertical_->Visible() || !vertical_->Enabled()) return;
    switch (key) {
        case plat::vk::Up:
        case plat::vk::Down:
        case plat::vk::Prior:
        case plat::vk::Next:
        case plat::vk::Home:
        case plat::vk::End: vertical_->ScrollKey(key); break;
        default: break;
    }
}

void TZelMemo::DoEnter() {
    // The frame state depends on focus, so entering and leaving both repaint.
    Invalidate();
    TMemo::DoEnter();
}

void TZelMemo::DoExit() {
    Invalidate();
    TMemo::DoExit();
}

void TZelMemo::EraseBackground(plat::Dc& dc) { (void)dc; }

void TZelMemo::Paint() {
    ZelPaintBuffered(Canvas(), {Width(), Height()}, TZelPerformance::pfDoubleBuffer, [this] { TMemo::Paint(); });
}

void TZelMemo::PaintFrame(const plat::Rect& all) {
    const TZelThemeChoice theme =
        IsObjectDefined(theme_.Link(), "default", [](TZelTheme& t, const AnsiString& object) { return t.IsMemoDefined(0, object); });
    if (!theme) {
        TMemo::PaintFrame(all);
        return;
    }
    // Disabled wins over hot, and hot wins over focused, so a focused memo under the pointer draws
    // as hot.
    const std::uint8_t state = !Enabled() ? zelmemo::Disabled : hot_ ? zelmemo::Hot : Focused() ? zelmemo::Focused : zelmemo::Normal;
    // Frame and background in one call: the border lies inside this memo's window, so the client
    // grown by the border is the whole box.
    theme.Theme->DrawMemo(0, Canvas(), theme.Object, {all, state});
}

// Registers the memo by name with TMemo as its base, exposing the two theme settings as
// properties.
static const bool registered = RegisterClass<TZelMemo>("TZelMemo", "TMemo")
                                   .Property("ThemeObject", &TZelMemo::SetThemeObject)
                                   .Property("ThemeLink", &TZelMemo::SetThemeLink)
                                   .Done();
