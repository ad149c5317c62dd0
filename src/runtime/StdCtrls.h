// The list box and the multi-line text box of the platform's standard controls.
#pragma once
#include <memory>
#include <vector>
#include "runtime/Controls.h"
#include "runtime/Strings.h"

// A list of text rows with one selected row, kept sorted on request.
class TListBox : public TCustomControl {
public:
    explicit TListBox(TComponent* owner);
    ~TListBox() override;

    // The rows; changing them repaints the list. Adding a row that cannot be stored raises
    // EOutOfResources "Unable to insert a line".
    TStrings& Items();
    // -1 when no row is selected.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);  // outside the rows: -1
    // Sorted lists insert added rows at their place by the case-insensitive collation of the locale,
    // after the rows that compare equal. Switching on sorts the rows.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    // The row at a client point, -1 below the last row.
    int ItemAtPos(plat::Point client) const;

    void DumpFields(DumpWriter& writer) const override;
    void Click() override;

protected:
    // Called before the rows are read; a descendant fills them on first need.
    virtual void ItemsNeeded() {}
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(unsigned short& key, TShiftState shift) override;

private:
    class Strings;
    friend class Strings;
    void RowsChanged();
    void MakeVisible(int index);
    int VisibleRows() const;

    std::unique_ptr<Strings> items_;
    int itemIndex_ = -1;
    bool sorted_ = false;
    int itemHeight_ = 16;
    int topIndex_ = 0;
};

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// A multi-line text box with a sunken border; with WordWrap its display lines are the text's lines
// broken at its inner width.
class TMemo : public TCustomControl {
public:
    explicit TMemo(TComponent* owner);

    TStrings& Lines() { return lines_; }
    const TStrings& Lines() const { return lines_; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // The lines joined by CR LF (no line end after the last).
    AnsiString Text() const override;
    void SetText(const AnsiString& text) override;

    // The width lines are broken at: Width less the 2-pixel sunken border on each side, the text
    // margins and a vertical scroll bar when there is one.
    int WrapWidth() const;
    // The lines as the box shows them: each line broken at WrapWidth (with WordWrap), empty lines
    // kept.
    std::vector<AnsiString> DisplayLines() const;
    // The first display line shown; held within the display lines.
    int TopLine() const { return topLine_; }
    void SetTopLine(int line);
    // How many whole display lines the box shows at once.
    int VisibleLines() const;

    void DumpFields(DumpWriter& writer) const override;

protected:
    void Paint() override;
    // The background and the sunken border, over the whole box.
    virtual void PaintFrame(const plat::Rect& all);
    // The lines or the way they are laid out changed; the default repaints.
    virtual void ContentChanged();

private:
    static constexpr int kBorder = 2;
    static constexpr int kTextMargin = 1;

    plat::Rect TextArea() const;
    int LineHeight() const;

    TStringList lines_;
    bool wordWrap_ = true;
    TScrollStyle scrollBars_ = TScrollStyle::ssNone;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool readOnly_ = false;
    int topLine_ = 0;
};
