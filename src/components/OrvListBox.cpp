/*
 * Holds a list box's lines in a TOrvLineBlocks behind the TStrings interface. It checks positions,
 * turns failed allocation into EOutOfResources and reports each change through OnChange, except
 * while an update is counted. The list box repaints on any change to its lines or header sections.
 * It paints a header of sections, then one row per line, cutting each line into columns at the
 * delimiter, one column per section. The registrations at the end name what a form file can set.
 */
#include "components/OrvListBox.h"
#include <algorithm>
#include <new>
#include <stdexcept>
#include "components/OrvStrUtils.h"
#include "platform/os/collation.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dump.h"

// --- TOrvHeaderSection ---

namespace {
// Row, header and column sizes are held to what a window can show, so that painting never overflows
// while it adds them up.
constexpr int kMaxExtent = 8192;

// The comparison of SortedInsertIndex and SortByCollation, which every sorted list shares.
bool CollatesBefore(const AnsiString& a, const AnsiString& b) { return plat::collateNoCase(a, b) < 0; }
}  // namespace

// Widths outside 0..8192 are clamped, so -5 becomes 0.
void TOrvHeaderSection::SetWidth(int width) { width_ = std::clamp(width, 0, kMaxExtent); }

void TOrvHeaderSection::SetText(const AnsiString& text) { text_ = text; }

// --- TOrvListItems ---

void TOrvListItems::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EStringListError(ListIndexErrorText(index));
}

AnsiString TOrvListItems::Get(int index) const {
    CheckIndex(index);
    return lines_.Get(index);
}

int TOrvListItems::Add(const AnsiString& s) {
    // UpperBound places a line after those that collate equal to it, so equal lines keep the order
    // they were added in.
    const int index = sorted_ ? lines_.UpperBound(s, CollatesBefore) : Count();
    Insert(index, s);
    return index;
}

void TOrvListItems::Insert(int index, const AnsiString& s) {
    if (index < 0 || index > Count()) throw EStringListError(ListIndexErrorText(index));
    // Failed growth of the store is reported as EOutOfResources, and OnChange is not raised.
    try {
        lines_.Insert(index, s);
    } catch (const std::bad_alloc&) {
        throw EOutOfResources(InsertLineErrorText());
    } catch (const std::length_error&) {
        throw EOutOfResources(InsertLineErrorText());
    }
    Changed();
}

void TOrvListItems::Delete(int index) {
    CheckIndex(index);
    lines_.Delete(index);
    Changed();
}

void TOrvListItems::Clear() {
    // An empty list is left alone, so clearing it raises no OnChange.
    if (lines_.Count() == 0) return;
    lines_.Clear();
    Changed();
}

void TOrvListItems::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    sorted_ = sorted;
    // Switching off keeps the current order; switching on takes every line out, sorts the lines
    // with the collation used by Add and rebuilds the store in half-full blocks.
    if (!sorted_) return;
    std::vector<AnsiString> lines = lines_.Take();
    SortByCollation(lines, [](const AnsiString& line) -> const AnsiString& { return line; });
    lines_.Assign(std::move(lines));
    Changed();
}

void TOrvListItems::SetUpdateState(bool updating) {
    // Changes made inside an update are not announced by Changed, so one notice is sent when the
    // update ends.
    if (!updating) Changed();
}

void TOrvListItems::Changed() {
    if (UpdateCount() == 0 && OnChange) OnChange(this);
}

// --- TOrvListBox ---

TOrvListBox::TOrvListBox(TComponent* owner)
    : TCustomControl(owner), sections_([](TCollection* c) { return std::make_unique<TOrvHeaderSection>(c); }) {
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    // A new list has one section, so its lines appear in one column.
    sections_.Add();
    // Every change of lines or sections repaints the whole control.
    items_.OnChange = [this](TObject*) { Invalidate(); };
    sections_.OnChange = [this](TObject*) { Invalidate(); };
}

AnsiString TOrvListBox::ItemColumn(int index, int column) const {
    return ExtractColumn(items_.Get(index), delimiter_, column);
}

void TOrvListBox::SetDelimiter(char delimiter) {
    if (delimiter == delimiter_) return;
    delimiter_ = delimiter;
    Invalidate();
}

void TOrvListBox::SetHeaderHeight(int height) {
    headerHeight_ = std::clamp(height, 0, kMaxExtent);
    Invalidate();
}

void TOrvListBox::SetItemHeight(int height) {
    itemHeight_ = std::clamp(height, 1, kMaxExtent);
    Invalidate();
}

void TOrvListBox::DumpFields(DumpWriter& writer) const {
    writer.Number("count", Count());
    writer.Number("index", -1);
    writer.Items("items", items_.ToVector());
}

void TOrvListBox::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(Font());
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
    PaintHeader();
    const int width = ClientWidth();
    // Rows are laid out from just below the header, and only rows starting inside the client area
    // are painted. With height 97, header 25 and rows 16, rows start at 25, 41, 57, 73 and 89, so
    // five lines are drawn.
    for (int i = 0, top = headerHeight_; i < items_.Count() && top < ClientHeight(); ++i, top += itemHeight_)
        PaintRow(i, plat::Rect{0, top, width, top + itemHeight_});
}

void TOrvListBox::PaintHeader() {
    TCanvas& canvas = Canvas();
    int left = 0;
    for (int k = 0; k < sections_.Count(); ++k) {
        const auto& section = static_cast<const TOrvHeaderSection&>(*sections_.Items(k));
        // Sections are placed left to right, each starting where the one before ended.
        const plat::Rect cell{left, 0, left + section.Width(), headerHeight_};
        canvas.Brush().SetColor(clBtnFace);
        PaintCellText(cell, cell.top + 2, section.Alignment(), section.Text());
        // A raised edge: light above and left, shadow below and right.
        canvas.Pen().SetColor(clBtnHighlight);
        canvas.MoveTo(cell.left, cell.bottom - 1);
        canvas.LineTo(cell.left, cell.top);
        canvas.LineTo(cell.right - 1, cell.top);
        canvas.Pen().SetColor(clBtnShadow);
        canvas.LineTo(cell.right - 1, cell.bottom - 1);
        canvas.LineTo(cell.left - 1, cell.bottom - 1);
        left = cell.right;
    }
}

void TOrvListBox::PaintRow(int index, const plat::Rect& row) {
    TCanvas& canvas = Canvas();
    const AnsiString line = items_.Get(index);
    canvas.Brush().SetColor(Color());
    canvas.Pen().SetColor(clBtnFace);
    int left = row.left;
    for (int k = 0; k < sections_.Count(); ++k) {
        const auto& section = static_cast<const TOrvHeaderSection&>(*sections_.Items(k));
        const int right = left + section.Width();
        // The cell stops one pixel short on the right and bottom, where the grid lines in
        // clBtnFace are drawn.
        const plat::Rect cell{left, row.top, right - 1, row.bottom - 1};
        // Section k shows column k of the line.
        PaintCellText(cell, cell.top + 1, section.Alignment(), ExtractColumn(line, delimiter_, k));
        canvas.MoveTo(right - 1, row.top);
        canvas.LineTo(right - 1, row.bottom);
        left = right;
    }
    canvas.MoveTo(row.left, row.bottom - 1);
    canvas.LineTo(row.right, row.bottom - 1);
}

void TOrvListBox::PaintCellText(const plat::Rect& cell, int y, TAlignment alignment, const AnsiString& text) {
    constexpr int kMargin = 3;
    TCanvas& canvas = Canvas();
    int x = cell.left + kMargin;
    // Left-aligned text starts 3 pixels in, while right and centre alignment use the text width.
    // In a cell from 0 to 100 with text 40 wide, right alignment gives x 57 and centre gives x 30.
    if (alignment == TAlignment::taRightJustify) x = cell.right - kMargin - canvas.TextWidth(text);
    if (alignment == TAlignment::taCenter) x = (cell.left + cell.right - canvas.TextWidth(text)) / 2;
    canvas.TextRect(cell, x, y, text);
}

static const bool registered =
    RegisterClass<TOrvHeaderSection>("TOrvHeaderSection", "TCollectionItem")
        .Property("Width", &TOrvHeaderSection::SetWidth)
        .Property("Text", &TOrvHeaderSection::SetText)
        .Property("Alignment", &TOrvHeaderSection::SetAlignment)
        .Done() &&
    RegisterClass<TOrvListItems>("TOrvListItems", "TStrings").Done() &&
    RegisterClass<TOrvListBox>("TOrvListBox", "TCustomControl")
        .Custom("Delimiter",
                [](TOrvListBox& list, const TValue& v, TLoadContext& ctx) {
                    // The value is read as text and must be exactly one character.
                    const AnsiString text = registry_detail::ToString(v, ctx);
                    if (text.size() != 1) ctx.Error(v.line, "Delimiter must be one character");
                    list.SetDelimiter(text[0]);
                })
        .Property("Sorted", &TOrvListBox::SetSorted)
        .Collection("HeaderSections", &TOrvListBox::HeaderSections)
        .Property("HeaderHeight", &TOrvListBox::SetHeaderHeight)
        .Property("ItemHeight", &TOrvListBox::SetItemHeight)
        .Object("Items", static_cast<TOrvListItems& (TOrvListBox::*)()>(&TOrvListBox::Items))
        .Done();
