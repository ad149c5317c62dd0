// TOrvListBox: a list of text lines whose columns are separated by one delimiter character, with
// sorted insertion by the locale's case-insensitive collation. It can draw itself as a grid under
// a header of sections, one display column per section.
#pragma once
#include <vector>
#include "components/OrvLineBlocks.h"
#include "runtime/Controls.h"
#include "runtime/StdCtrls.h"
#include "runtime/Strings.h"

// One display column of the header.
class TOrvHeaderSection : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;

    int Width() const { return width_; }
    void SetWidth(int width);
    const AnsiString& Text() const { return text_; }
    void SetText(const AnsiString& text);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { alignment_ = alignment; }

private:
    int width_ = 50;
    AnsiString text_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

// The lines of a TOrvListBox. Add places a line at its sorted place while Sorted is on; Insert
// always puts it where it is told.
class TOrvListItems : public TStrings {
public:

    int Count() const override { return lines_.Count(); }
    AnsiString Get(int index) const override;  // raises "List index out of bounds (%d)"
    int Add(const AnsiString& s) override;
    void Insert(int index, const AnsiString& s) override;
    void Delete(int index) override;
    void Clear() override;

    bool Sorted() const { return sorted_; }
    // Switching on sorts the lines already held (lines that compare equal keep their order).
    void SetSorted(bool sorted);

    TNotifyEvent OnChange;

protected:
    void SetUpdateState(bool updating) override;

private:
    void CheckIndex(int index) const;
    void Changed();

    TOrvLineBlocks lines_;
    bool sorted_ = false;
};

class TOrvListBox : public TCustomControl {
public:
    explicit TOrvListBox(TComponent* owner);

    TOrvListItems& Items() { return items_; }
    const TOrvListItems& Items() const { return items_; }
    int Count() const { return items_.Count(); }
    void Clear() { items_.Clear(); }
    // Column `column` of line `index` by the list's delimiter (see ExtractColumn); raises
    // "List index out of bounds (%d)" for a line that does not exist.
    AnsiString ItemColumn(int index, int column) const;

    char Delimiter() const { return delimiter_; }
    void SetDelimiter(char delimiter);
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted) { items_.SetSorted(sorted); }
    TCollection& HeaderSections() { return sections_; }
    int HeaderHeight() const { return headerHeight_; }
    void SetHeaderHeight(int height);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);

    // The records, for the script dump (the list has no selection).
    void DumpFields(DumpWriter& writer) const override;

protected:
    void Paint() override;

private:
    void PaintHeader();
    void PaintRow(int index, const plat::Rect& row);
    // Text in a cell, placed by the section's alignment and clipped to the cell.
    void PaintCellText(const plat::Rect& cell, int y, TAlignment alignment, const AnsiString& text);

    TOrvListItems items_;
    TCollection sections_;
    char delimiter_ = ';';
    int headerHeight_ = 25;
    int itemHeight_ = 16;
};
