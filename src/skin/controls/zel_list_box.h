// The skinned list box: a list that draws itself, keeping its strings, selection, check states and
// scroll position, scrolled by an embedded skinned scroll bar whose position is the first visible
// item, and drawn through the theme's list operations or plainly in the platform's colours.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/Strings.h"
#include "skin/controls/zel_control.h"
#include "skin/controls/zel_list_box_type_ahead.h"
#include "skin/controls/zel_scroll_bar.h"

enum class TZelListStyle { lsStandard, lsOwnerDrawFixed, lsOwnerDrawVariable, lsFonts, lsFontSamples, lsColors, lsColorNames };
enum class TZelCheckState { cbUnchecked, cbChecked, cbGrayed };
// Which fonts the font styles would list; this list draws those styles as standard ones.
enum class TZelFontDevice { fdScreen, fdPrinter, fdBoth };
enum class TZelFontType { ftRaster, ftDevice, ftTrueType };
using TZelFontTypes = TSet<TZelFontType>;

// Item states of the theme's list operations, also handed to OnDrawItem.
namespace zelitem {
constexpr std::uint8_t Normal = 0, Hot = 1, Selected = 2, Focused = 3, Disabled = 4;
}  // namespace zelitem

class TZelListBoxStrings;

using TZelDrawItemEvent = std::function<void(TObject* Sender, int Index, const plat::Rect& Rect, int State)>;
using TZelMeasureItemEvent = std::function<void(TObject* Sender, int Index, int& Height)>;

class TZelListBox : public TZelControl {
public:
    explicit TZelListBox(TComponent* owner);
    ~TZelListBox() override;

    // The list hears of every change, or of a bulk update once at its end. Reading outside the
    // strings gives "" (and no object).
    TStrings& Items();
    // Copies the strings.
    void SetItems(const TStrings& items) { Items().Assign(items); }

    // -1 for none. Setting it scrolls it into view and rebuilds the selection.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // The first visible item: the scroll bar's position.
    int TopIndex() const { return scrollBar_->Position(); }
    // Held to the position that shows the last page.
    void SetTopIndex(int index);

    // Per-item flags; outside the items they read as not set and writes are ignored.
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    TZelCheckState State(int index) const;
    void SetState(int index, TZelCheckState state);
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);
    int SelCount() const;

    // The visible item at a point, -1 for none.
    int ItemAtPos(plat::Point p) const;
    // A visible item's rectangle; empty for an item out of view.
    plat::Rect ItemRect(int index) const;
    // The client width less the scroll bar (when shown or always kept) and the check box column.
    int ItemWidth() const;
    // Item text starts this far into the item.
    static constexpr int kTextInset = 2;
    // The font a row in the given state is drawn with: the theme's list item font when a theme
    // paints the list, else the list's own font.
    const TFont& ItemFont(std::uint8_t state = 0) const;
    TZelScrollBar& ScrollBar() const { return *scrollBar_; }

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);  // values below 1 are ignored
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    bool AlwaysShowScrlBar() const { return alwaysShowScrlBar_; }
    void SetAlwaysShowScrlBar(bool always);
    bool ShowCheckBoxes() const { return showCheckBoxes_; }
    void SetShowCheckBoxes(bool show);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool allow) { allowGrayed_ = allow; }
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multi);
    // Kept for the descriptions; items always run in one column.
    int Columns() const { return columns_; }
    void SetColumns(int columns) { columns_ = columns; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    TZelListStyle ListStyle() const { return listStyle_; }
    void SetListStyle(TZelListStyle style);
    TZelFontDevice FontDevice() const { return fontDevice_; }
    void SetFontDevice(TZelFontDevice device) { fontDevice_ = device; }
    TZelFontTypes FontType() const { return fontType_; }
    void SetFontType(TZelFontTypes types) { fontType_ = types; }
    // Typed characters pick the item that begins with them (off by default).
    bool TypeAhead() const { return typeAhead_; }
    void SetTypeAhead(bool on) { typeAhead_ = on; }
    // Whether the list draws its items itself before OnDrawItem.
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool draw);

    TZelDrawItemEvent OnDrawItem;
    TZelMeasureItemEvent OnMeasureItem;
    TNotifyEvent OnClickCheck;
    void SetOnDrawItem(TZelDrawItemEvent e) { OnDrawItem = std::move(e); }
    void SetOnMeasureItem(TZelMeasureItemEvent e) { OnMeasureItem = std::move(e); }
    void SetOnClickCheck(TNotifyEvent e) { OnClickCheck = std::move(e); }

    void SetThemeLink(TZelCustomThemeLink* link) override;
    // After loading and with the window made, the height is cut to whole items.
    void SetBounds(int left, int top, int width, int height) override;
    // Only a list with items tells of a click.
    void Click() override;
    void WndProc(TMessage& message) override;
    void DumpFields(DumpWriter& writer) const override;

protected:
    void Loaded() override;
    void CreateWnd() override;
    void Resize() override;
    // A disabled list takes no input, and its bar shows it too.
    void EnabledChanged() override;
    bool MouseMessage(const TWMMouse& mouse) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseLeave() override;
    plat::LResult DialogCode() const override { return plat::dlgc::WantArrows; }
    void KeyDown(unsigned short& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void DoEnter() override;
    void DoExit() override;
    void PaintBorder() override;
    void PaintControl() override;

private:
    friend class TZelListBoxStrings;
    using VisibleItem = std::pair<int, plat::Rect>;

    int Count() const;
    bool IsRepeatFollowedBySame(const TMessage& message) const;
    void ItemsChanged();
    void LayoutChanged();
    void UpdateScrollRange();
    int ItemHeightOf(int index) const;
    std::vector<VisibleItem> VisibleItems() const;
    int LastFullyVisible() const;
    int CheckAtPos(plat::Point p) const;
    void ScrollIntoView(int index);
    void RebuildSelection();
    void ToggleCheck(int index);
    // Re-reads the item and check box under the pointer; true when either changed.
    bool RetestHot();
    void StartAutoScroll(bool down);
    void AutoScrollStep();
    // The list's own press ends (a lost one, with capture or focus gone, gives no click), and a
    // capture the list holds, also for its scroll bar, is released.
    void EndPress(bool clickStands);
    void WheelScroll(int amount);
    bool CutsHeight() const;
    int WholeItemsHeight(int height) const;
    void ApplyHeightCut();

    TZelThemeChoice ListTheme() const;
    std::uint8_t ItemState(int index) const;
    bool ShowsFocusRect(int index, bool themed) const;
    void DrawItem(int index, const plat::Rect& rect, const TZelThemeChoice& theme);
    void DrawItemText(const AnsiString& text, const plat::Rect& rect, TColor color);
    void DrawCheckBox(int index, const plat::Rect& item, std::uint8_t state, const TZelThemeChoice& theme);

    std::unique_ptr<TZelListBoxStrings> items_;
    TZelScrollBar* scrollBar_ = nullptr;
    int itemIndex_ = -1;
    int anchor_ = -1;
    int hotItem_ = -1;
    int hotCheck_ = -1;
    plat::Point pointer_;
    bool pressed_ = false;
    bool autoScrollDown_ = false;
    TZelRepeater autoScroll_{[this] { AutoScrollStep(); }};

    int itemHeight_ = 16;
    bool flat_ = true;
    bool alwaysShowScrlBar_ = false;
    bool showCheckBoxes_ = false;
    bool allowGrayed_ = false;
    bool multiSelect_ = false;
    int columns_ = 0;
    bool wordWrap_ = false;
    bool sorted_ = false;
    TZelListStyle listStyle_ = TZelListStyle::lsStandard;
    TZelFontDevice fontDevice_ = TZelFontDevice::fdScreen;
    TZelFontTypes fontType_{TZelFontType::ftRaster, TZelFontType::ftDevice, TZelFontType::ftTrueType};
    bool defaultDrawing_ = true;
    bool typeAhead_ = false;
    TZelTypeAhead typed_;
    bool keyTypesAhead_ = false;  // the key being handled types into the prefix
};
