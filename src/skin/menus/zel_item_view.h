// One level of a menu being shown or tracked: the menu bar's row, or one popup window's column.
// A level lays its items out, paints them, moves its current item, and runs the modal tracking
// loop; the levels of one menu form a chain from the bar (or the first popup) down.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/window/user.h"
#include "runtime/Classes.h"
#include "runtime/Graphics.h"
#include "skin/menus/zel_menu_paint.h"
#include "skin/themes/zel_theme.h"

class TWinControl;
class TZelItem;

// Which way a level that shows only some of its items is scrolling.
enum class TZelMenuScroll { None = 0, Up = 1, Down = 2 };

// What the levels of one menu share while it is active.
struct TZelMenuSession {
    plat::HWnd captureWindow = nullptr;  // the first level's window, which holds the capture
    plat::HWnd ownerWindow = nullptr;    // the form the menu belongs to
    plat::Rect ownerRect;                // where the owner was when the menu started
    std::optional<plat::Point> lastPointer;
    int captureCount = 0;
    // Hover does not reopen a submenu until the pointer moves again (after Escape).
    bool hoverNeedsMove = false;
    // The menu ended on a pressed Alt or F10, whose release must not start it again.
    int endedByKey = 0;
    // Separators are tidied before a level opens (popup menus, bars with automatic line reduction).
    bool tidySeparators = true;
};

class TZelItemView : public TComponent {
public:
    TZelItemView(TZelItem& root, TWinControl& control, bool horizontal);
    ~TZelItemView() override;

    TZelItem& Root() const { return *root_; }
    TWinControl& Control() const { return *control_; }
    bool Horizontal() const { return horizontal_; }
    int MenuKind() const { return horizontal_ ? zelmenu::Bar : zelmenu::Popup; }

    TZelItem* Current() const { return current_; }
    bool Tracking() const { return tracking_; }
    // The levels above and below this one while a menu is open.
    void SetParentView(TZelItemView* parent) { parent_ = parent; }
    void SetChildView(TZelItemView* child) { child_ = child; }
    // The first level of the chain.
    TZelItemView& TopView();

    // The theme object and link the level is drawn with.
    void SetTheme(const AnsiString& object, const TZelCustomThemeLink* link);
    TZelMenuLook Look() const;

    // --- Layout ---
    // Measures every item with the canvas and places the visible ones from the origin.
    void Layout(TCanvas& canvas, plat::Point origin);
    // From the next layout, a popup level shows count items at once between two scroll buttons,
    // from its root item's first visible index (0: every item).
    void SetScrollCount(int count) { scrollCount_ = count; }
    // Shows as many items as fit in height (with the scroll buttons) when all of them do not.
    void FitHeight(int height);
    // Whether the level shows only some of its items.
    bool Scrolled() const { return scrolls_; }
    plat::Size ContentSize() const { return content_; }
    // The visible, non-empty item at a client point, or null.
    TZelItem* ItemAt(plat::Point client) const;
    // The item rectangle on the screen.
    plat::Rect ScreenRect(const TZelItem& item) const;
    // The level's client area on the screen.
    plat::Rect ControlScreenRect() const;

    // --- Scrolling ---
    // The scroll buttons in client coordinates; empty when the level shows every item.
    plat::Rect ScrollButtonRect(TZelMenuScroll which) const;
    TZelMenuScroll ScrollState() const { return scrollState_; }
    // Scrolls one item every 100 ms the given way (tracking a pointer on a scroll button) or stops.
    void SetScrollState(TZelMenuScroll state);
    // Shows the items one further the given way; false at the end.
    bool ScrollBy(TZelMenuScroll way);

    // --- Painting ---
    virtual void RepaintAll();
    virtual void RepaintItem(TZelItem* item);
    virtual void RepaintScrollButtons();
    // Paints the items that meet area (client coordinates) on the canvas.
    void Paint(TCanvas& canvas, const plat::Rect& area);

    // --- Current item ---
    void SetCurrent(TZelItem* item);
    // The next (or previous) visible item after from that is no separator, wrapping around; from
    // null starts at the ends. Null when there is none.
    TZelItem* Step(TZelItem* from, bool forward) const;
    // The first item whose caption has "&" followed by ch (letter case ignored), or null.
    TZelItem* AccelItem(char ch) const;

    // --- Tracking ---
    // Runs the modal loop of this level until it stops tracking or the menu loses the capture.
    // byKeyboard: the level was opened from the keyboard and starts with its first item current.
    void Track(TZelMenuSession& session, bool byKeyboard);
    // Ends every level of the chain: no tracking, no current item.
    void EndAll();
    // Opens the current item's submenu and runs its loop (returns when it closed).
    void OpenCurrentSubmenu(bool byKeyboard);
    // The levels that track just now, the outermost first.
    static const std::vector<TZelItemView*>& OpenLevels();

protected:
    // The state the theme is given for an item of this level.
    std::uint8_t ItemState(const TZelItem& item) const;
    // Closes this level from inside its loop (Escape); the level above keeps its item.
    void CloseLevel();

private:
    // Places the items from the measured sizes, the shown ones only on a scrolled level.
    void Place();
    // The indexes of the visible items, in order.
    std::vector<int> VisibleIndexes() const;
    // The place of the first shown item among the visible ones, kept so that a full level shows.
    int FirstShown(const std::vector<int>& visible) const;
    void SetFirstShown(const std::vector<int>& visible, int first);
    // The height of the tallest run of count consecutive visible items.
    int TallestRun(int count) const;
    // Scrolls so that the current item shows; true when it did (and repainted the level).
    bool FollowCurrent();

    friend class TZelMenuTracker;
    friend class TZelTrackingScope;
    TZelItem* root_;
    TWinControl* control_;
    bool horizontal_;
    plat::Size content_;
    plat::Point origin_;
    std::vector<plat::Size> sizes_;  // of the items, from the last layout
    int widest_ = 0;
    int scrollCount_ = 0;
    bool scrolls_ = false;
    TZelMenuScroll scrollState_ = TZelMenuScroll::None;
    std::uintptr_t scrollTimer_ = 0;
    TZelItem* current_ = nullptr;
    bool tracking_ = false;
    TZelItemView* parent_ = nullptr;
    TZelItemView* child_ = nullptr;
    AnsiString themeObject_ = "default";
    const TZelCustomThemeLink* themeLink_ = nullptr;
    TZelMenuSession* session_ = nullptr;
};

// The level of a menu bar: a row below which submenus open.
class TZelMenuBarView : public TZelItemView {
public:
    TZelMenuBarView(TZelItem& root, TWinControl& bar) : TZelItemView(root, bar, true) {}
    void RepaintAll() override;
    void RepaintItem(TZelItem* item) override;
};

// The level of a popup window: a column to the right of which submenus open.
class TZelPopupView : public TZelItemView {
public:
    TZelPopupView(TZelItem& root, TWinControl& window) : TZelItemView(root, window, false) {}
};
