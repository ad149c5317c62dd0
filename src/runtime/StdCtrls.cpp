/*
 * Implements a list box and a multi-line memo drawn on their own canvas. TListBox keeps its rows
 * in a nested Strings object that holds the row vector and reaches back into the box's selection,
 * top row and sorted flag, so every edit keeps itemIndex_ pointing at the same row. Each change
 * ends in RowsChanged, which repaints only outside an update of the strings. TMemo keeps its text
 * in lines_, whose OnChange repaints, and rebuilds the wrapped display lines on each paint and
 * scroll. Both classes and their enums are registered at the end.
 */
#include "runtime/StdCtrls.h"
#include <algorithm>
#include <new>
#include <stdexcept>
#include "platform/os/codepage.h"
#include "platform/os/metrics.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dump.h"

// --- TListBox ---

// The rows of a list box; every change goes through the list box.
class TListBox::Strings : public TStrings {
public:
    explicit Strings(TListBox& box) : box_(box) {}

    int Count() const override {
        // Every read calls ItemsNeeded first, so counts and rows are taken after the box has had
        // the chance to fill them.
        box_.ItemsNeeded();
        return int(rows_.size());
    }
    AnsiString Get(int index) const override { return Row(index).text; }
    TObject* GetObject(int index) const override { return Row(index).object; }
    // Attaching an object changes no text, and Paint shows only text, so no repaint is asked for.
    void PutObject(int index, TObject* object) override { MutableRow(index).object = object; }
    void Put(int index, const AnsiString& s) override {
        MutableRow(index).text = s;
        box_.RowsChanged();
    }

    int Add(const AnsiString& s) override {
        box_.ItemsNeeded();
        if (!box_.sorted_) {
            int index = int(rows_.size());
            InsertRow(index, s);
            return index;
        }
        // In a sorted box the row goes where SortedInsertIndex puts it by text, and that position,
        // not the end, is returned.
        const int index = SortedInsertIndex(rows_, s, [](const Row_& row) -> const AnsiString& { return row.text; });
        InsertRow(index, s);
        return index;
    }
    void Insert(int index, const AnsiString& s) override {
        box_.ItemsNeeded();
        // index may equal the row count, which appends; anything outside 0..count throws.
        if (index < 0 || index > int(rows_.size())) throw EStringListError(ListIndexErrorText(index));
        InsertRow(index, s);
    }
    void Delete(int index) override {
        // Called for its range check and ItemsNeeded: a bad index throws before erase can touch
        // the vector.
        Row(index);
        rows_.erase(rows_.begin() + index);
        // The selection follows its row; a deleted selected row leaves none.
        if (box_.itemIndex_ == index) {
            box_.itemIndex_ = -1;
        } else if (box_.itemIndex_ > index) {
            --box_.itemIndex_;
        }
        box_.RowsChanged();
    }
    void Clear() override {
        // Also drops the selection and scrolls back to the first row, since neither can refer to a
        // row any more.
        box_.ItemsNeeded();
        rows_.clear();
        box_.itemIndex_ = -1;
        box_.topIndex_ = 0;
        box_.RowsChanged();
    }
    // The rows as they stand, without asking for them to be filled first.
    std::vector<AnsiString> Held() const {
        std::vector<AnsiString> held;
        for (const Row_& row : rows_) held.push_back(row.text);
        return held;
    }
    void Sort() {
        // Objects move with their rows because whole Row_ records are sorted by their text.
        SortByCollation(rows_, [](const Row_& row) -> const AnsiString& { return row.text; });
        box_.RowsChanged();
    }

protected:
    void SetUpdateState(bool updating) override {
        // RowsChanged does nothing while UpdateCount is nonzero, so the end of an update asks for
        // the one repaint that was skipped.
        if (!updating) box_.RowsChanged();
    }

private:
    struct Row_ {
        AnsiString text;
        TObject* object = nullptr;
    };

    const Row_& Row(int index) const {
        box_.ItemsNeeded();
        if (index < 0 || index >= int(rows_.size())) throw EStringListError(ListIndexErrorText(index));
        return rows_[std::size_t(index)];
    }
    // The cast is sound here because this member is non-const, so rows_ itself is writable.
    Row_& MutableRow(int index) { return const_cast<Row_&>(Row(index)); }

    void InsertRow(int index, const AnsiString& s) {
        // Allocation and size failures of the vector are turned into the library's
        // EOutOfResources.
        try {
            rows_.insert(rows_.begin() + index, Row_{s, nullptr});
        } catch (const std::bad_alloc&) {
            throw EOutOfResources(InsertLineErrorText());
        } catch (const std::length_error&) {
            throw EOutOfResources(InsertLineErrorText());
        }
        // A row inserted at or above the selection pushes it down: with row 3 selected, inserting
        // at 3 moves the selection to 4; no selection (-1) stays -1.
        if (box_.itemIndex_ >= index) ++box_.itemIndex_;
        box_.RowsChanged();
    }

    TListBox& box_;
    std::vector<Row_> rows_;
};

TListBox::TListBox(TComponent* owner) : TCustomControl(owner), items_(std::make_unique<Strings>(*this)) {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
}

TListBox::~TListBox() = default;

TStrings& TListBox::Items() { return *items_; }

void TListBox::RowsChanged() {
    // Skipped during BeginUpdate/EndUpdate batches; SetUpdateState covers the end of one.
    if (items_->UpdateCount() == 0) Invalidate();
}

void TListBox::SetItemIndex(int index) {
    // Any index outside -1..count-1 means no selection: 7 on a five-row list becomes -1.
    if (index < -1 || index >= items_->Count()) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    if (index >= 0) MakeVisible(index);
    Invalidate();
}

void TListBox::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    sorted_ = sorted;
    // Turning sorting on sorts the existing rows once; turning it off keeps their order.
    if (sorted) items_->Sort();
}

void TListBox::SetItemHeight(int height) {
    // Zero and negative heights are ignored, since VisibleRows and ItemAtPos divide by
    // itemHeight_.
    if (height <= 0 || height == itemHeight_) return;
    itemHeight_ = height;
    Invalidate();
}

void TListBox::SetTopIndex(int index) {
    // An empty list clamps to 0; otherwise to the last row: 9 on five rows gives 4.
    index = std::clamp(index, 0, std::max(0, items_->Count() - 1));
    if (index == topIndex_) return;
    topIndex_ = index;
    Invalidate();
}

// At least one row even when the client area is shorter than a row; a 96-pixel client with
// 16-pixel rows gives 6.
int TListBox::VisibleRows() const { return std::max(1, ClientRect().height() / itemHeight_); }

void TListBox::MakeVisible(int index) {
    if (index < topIndex_) {
        SetTopIndex(index);
    } else if (index >= topIndex_ + VisibleRows()) {
        // A row below the view becomes the last visible one: row 10 with 6 visible rows sets the
        // top to 5.
        SetTopIndex(index - VisibleRows() + 1);
    }
}

int TListBox::ItemAtPos(plat::Point client) const {
    if (client.y < 0 || !ClientRect().contains(client)) return -1;
    // With topIndex_ 3, rows of 16 and y 40, the row is 3 + 2 = 5, or -1 if the list has no row 5.
    int index = topIndex_ + client.y / itemHeight_;
    return index < items_->Count() ? index : -1;
}

void TListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft) {
        // Focus is taken before the selection changes, so the focused box paints the new
        // selection.
        if (CanFocus()) SetFocus();
        int index = ItemAtPos({x, y});
        if (index >= 0) SetItemIndex(index);
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

// A click inside (released there) tells only when the list has rows; so does a key that moves the
// selection.
void TListBox::Click() {
    if (items_->Count() > 0) TCustomControl::Click();
}

void TListBox::KeyDown(unsigned short& key, TShiftState shift) {
    // The base handler gets the key by reference first, so the switch acts on the key as it leaves
    // it.
    TCustomControl::KeyDown(key, shift);
    int count = items_->Count();
    if (count == 0) return;
    int index = itemIndex_;
    switch (key) {
        case plat::vk::Up: index = std::max(0, index - 1); break;
        case plat::vk::Down: index = std::min(count - 1, index + 1); break;
        case plat::vk::Home: index = 0; break;
        case plat::vk::End: index = count - 1; break;
        case plat::vk::Prior: index = std::max(0, index - VisibleRows()); break;
        // With no selection, Up lands on 0 and Next counts from 0: -1 with 6 visible rows and 20
        // rows gives 6.
        case plat::vk::Next: index = std::min(count - 1, std::max(0, index) + VisibleRows()); break;
        default: return;
    }
    // Click fires only when the key actually moved the selection.
    if (index != itemIndex_) {
        SetItemIndex(index);
        Click();
    }
}

void TListBox::Paint() {
    TCanvas& canvas = Canvas();
    plat::Rect client = ClientRect();
    // The whole client area is filled first, so the space below the last row shows the control's
    // colour.
    canvas.Brush().SetColor(Color());
    canvas.FillRect(client);
    const int count = items_->Count();
    for (int i = topIndex_, y = client.top; i < count && y < client.bottom; ++i, y += itemHeight_) {
        plat::Rect row{client.left, y, client.right, y + itemHeight_};
        bool selected = i == itemIndex_;
        canvas.Brush().SetColor(selected ? clHighlight : Color());
        canvas.Font().SetColor(selected ? clHighlightText : Font().Color());
        AnsiString text = items_->Get(i);
        // Centres the text in its row: a row of 16 and text 13 high starts 1 pixel down.
        int textY = y + (itemHeight_ - canvas.TextHeight(text)) / 2;
        canvas.TextRect(row, row.left + 2, textY, text);
    }
}

// Shows the rows held: a dump never makes a list read its source (a file list its folder).
void TListBox::DumpFields(DumpWriter& writer) const {
    const std::vector<AnsiString> rows = items_->Held();
    writer.Number("count", int(rows.size()));
    writer.Number("index", itemIndex_);
    writer.Items("items", rows);
}

// --- TMemo ---

TMemo::TMemo(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
    SetColor(clWindow);
    // Any change to the lines repaints the memo.
    lines_.OnChange = [this](TObject*) { ContentChanged(); };
}

void TMemo::ContentChanged() { Invalidate(); }

void TMemo::SetWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    ContentChanged();
}

void TMemo::SetScrollBars(TScrollStyle style) {
    if (style == scrollBars_) return;
    scrollBars_ = style;
    ContentChanged();
}

void TMemo::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    ContentChanged();
}

void TMemo::SetTopLine(int line) {
    // Clamped against the wrapped display lines, not the stored lines, so a long wrapped line can
    // be scrolled through.
    line = std::clamp(line, 0, std::max(0, int(DisplayLines().size()) - 1));
    if (line == topLine_) return;
    topLine_ = line;
    Invalidate();
}

// Inside the border and the margins, less the strips the scroll bars take.
plat::Rect TMemo::TextArea() const {
    plat::Rect area = ClientRect().inflate(-kBorder - kTextMargin, -kBorder);
    if (scrollBars_ == TScrollStyle::ssVertical || scrollBars_ == TScrollStyle::ssBoth)
        area.right -= plat::systemMetric(plat::sm::CxVScroll);
    if (scrollBars_ == TScrollStyle::ssHorizontal || scrollBars_ == TScrollStyle::ssBoth)
        area.bottom -= plat::systemMetric(plat::sm::CyHScroll);
    return area;
}

int TMemo::LineHeight() const {
    // Measures with a separate context and the memo's font; "Wg" spans ascent and descent, and the
    // result is at least 1, so VisibleLines never divides by zero.
    plat::Dc measure;
    measure.selectFont(Font().Handle());
    return std::max(1, measure.textExtent("Wg").cy);
}

int TMemo::VisibleLines() const { return std::max(0, TextArea().height()) / LineHeight(); }

AnsiString TMemo::Text() const {
    AnsiString text = lines_.Text();
    if (text.size() >= 2) text.resize(text.size() - 2);
    return text;
}

void TMemo::SetText(const AnsiString& text) { lines_.SetText(text); }

// At least 1 so that wrapping is never asked for a zero or negative width.
int TMemo::WrapWidth() const { return std::max(1, TextArea().width()); }

std::vector<AnsiString> TMemo::DisplayLines() const {
    std::vector<AnsiString> out;
    const int width = WrapWidth();
    for (int i = 0; i < lines_.Count(); ++i) {
        AnsiString line = lines_.Get(i);
        // Unwrapped and empty lines pass through as one display line each; wrapped lines are
        // measured in UTF-16 with the font and converted back to Windows-1251.
        if (!wordWrap_ || line.empty()) {
            out.push_back(line);
            continue;
        }
        for (const std::u16string& part : plat::wrapTextLines(*Font().Handle(), plat::cp1251ToUtf16(line), width)) {
            out.push_back(plat::utf16ToCp1251(part));
        }
    }
    return out;
}

void TMemo::PaintFrame(const plat::Rect& all) {
    TCanvas& canvas = Canvas();
    // The brush style is set back to solid because Paint leaves the shared canvas brush clear
    // after drawing text.
    canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(all);
    if (plat::Dc* dc = canvas.Handle()) dc->drawEdge(all, false);
}

void TMemo::Paint() {
    PaintFrame(ClientRect());
    TCanvas& canvas = Canvas();
    const plat::Rect text = TextArea();
    const int lineHeight = LineHeight();
    const std::vector<AnsiString> lines = DisplayLines();
    // A clear brush keeps TextRect from filling its background over the frame just drawn.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    int y = text.top;
    for (std::size_t i = std::size_t(topLine_); i < lines.size() && y < text.bottom; ++i, y += lineHeight) {
        int w = canvas.TextWidth(lines[i]);
        int x = alignment_ == TAlignment::taRightJustify ? text.right - w
                : alignment_ == TAlignment::taCenter     ? text.left + (text.width() - w) / 2
                                                         : text.left;
        canvas.TextRect(text, x, y, lines[i]);
    }
}

void TMemo::DumpFields(DumpWriter& writer) const {
    std::vector<AnsiString> lines = lines_.ToVector();
    writer.Number("count", int(lines.size()));
    // A memo has no selected row, so it always writes -1 as its index.
    writer.Number("index", -1);
    writer.Items("items", lines);
}

// The registrations are chained with &&, and the cast picks the non-const Lines overload that
// Object expects.
static const bool registered =
    RegisterEnum<TScrollStyle>({{"ssNone", TScrollStyle::ssNone},
                                {"ssHorizontal", TScrollStyle::ssHorizontal},
                                {"ssVertical", TScrollStyle::ssVertical},
                                {"ssBoth", TScrollStyle::ssBoth}}) &&
    RegisterEnum<TAlignment>({{"taLeftJustify", TAlignment::taLeftJustify},
                              {"taRightJustify", TAlignment::taRightJustify},
                              {"taCenter", TAlignment::taCenter}}) &&
    RegisterClass<TListBox>("TListBox", "TCustomControl")
        .Object("Items", &TListBox::Items)
        .Property("ItemHeight", &TListBox::SetItemHeight)
        .Property("Sorted", &TListBox::SetSorted)
        .Done() &&
    RegisterClass<TMemo>("TMemo", "TCustomControl")
        .Object("Lines", static_cast<TStrings& (TMemo::*)()>(&TMemo::Lines))
        .Property("WordWrap", &TMemo::SetWordWrap)
        .Property("ScrollBars", &TMemo::SetScrollBars)
        .Property("Alignment", &TMemo::SetAlignment)
        .Property("ReadOnly", &TMemo::SetReadOnly)
        .Done();
