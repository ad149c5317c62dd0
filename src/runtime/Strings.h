// Lists of strings: the text-file line rule, the abstract string list and the string list.
#pragma once
#include <algorithm>
#include <string_view>
#include <vector>
#include "platform/os/collation.h"
#include "runtime/Classes.h"

class TStream;

// Splits a text into lines: a line ends at CR LF, a lone LF or a lone CR; a NUL byte ends the
// text; the last line needs no end; a line end at the very end adds no empty line; empty lines in
// between stay; nothing is trimmed. Every loader of text goes through this.
std::vector<AnsiString> SplitTextLines(std::string_view text);

// The order of sorted lists: whole lines, letter case ignored, by the locale's collation.
// `textOf` gives the line of an element of the container.
template <class Container, class TextOf>
void SortByCollation(Container& lines, TextOf textOf) {
    std::stable_sort(lines.begin(), lines.end(), [&](const auto& a, const auto& b) {
        return plat::collateNoCase(textOf(a), textOf(b)) < 0;
    });
}
// Where a sorted list places a new line: after every line that does not compare greater, so equal
// lines keep their order of arrival.
template <class Container, class TextOf>
int SortedInsertIndex(const Container& lines, const AnsiString& line, TextOf textOf) {
    const auto place = std::upper_bound(lines.begin(), lines.end(), line, [&](const AnsiString& value, const auto& e) {
        return plat::collateNoCase(value, textOf(e)) < 0;
    });
    return int(place - lines.begin());
}

// An abstract list of Windows-1251 strings, each with an optional object.
class TStrings : public TPersistent {
public:

    virtual int Count() const = 0;
    // Get raises EStringListError "List index out of bounds (%d)" outside 0..Count-1.
    virtual AnsiString Get(int index) const = 0;
    virtual void Put(int index, const AnsiString& s);
    virtual TObject* GetObject(int index) const;
    virtual void PutObject(int index, TObject* object);
    // Appends (or, in a sorted list, inserts at the sorted place); returns the position.
    virtual int Add(const AnsiString& s);
    int AddObject(const AnsiString& s, TObject* object);
    virtual void Insert(int index, const AnsiString& s) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(int index1, int index2);
    // Position of the first string equal to s with letter case ignored; -1 when absent.
    virtual int IndexOf(const AnsiString& s) const;
    AnsiString operator[](int index) const { return Get(index); }

    // Every line followed by CR LF.
    AnsiString Text() const;
    // Replaces the lines with the lines of text (line rule of SplitTextLines).
    void SetText(std::string_view text);
    // Replaces the lines with those of the file; the file is opened before anything changes.
    void LoadFromFile(const AnsiString& fileName);
    void LoadFromStream(TStream& stream);  // from the stream's position to its end
    void SaveToFile(const AnsiString& fileName) const;
    void SaveToStream(TStream& stream) const;

    void AddStrings(const TStrings& source);
    void Assign(const TPersistent& source) override;
    void AddLines(const std::vector<AnsiString>& lines);
    std::vector<AnsiString> ToVector() const;

    // Changes between BeginUpdate and the matching EndUpdate notify once, at the end.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

protected:
    // Called with true when the first BeginUpdate starts and with false when the last ends.
    virtual void SetUpdateState(bool updating);

private:
    int updateCount_ = 0;
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };

// A string list kept in memory, optionally sorted by the case-insensitive collation of the locale.
class TStringList : public TStrings {
public:

    int Count() const override { return int(items_.size()); }
    AnsiString Get(int index) const override;
    void Put(int index, const AnsiString& s) override;   // not allowed on a sorted list
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* object) override;
    int Add(const AnsiString& s) override;
    void Insert(int index, const AnsiString& s) override;  // not allowed on a sorted list
    void Delete(int index) override;
    void Clear() override;
    void Exchange(int index1, int index2) override;
    int IndexOf(const AnsiString& s) const override;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);   // switching on sorts the lines
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates d) { duplicates_ = d; }
    void Sort();
    // In a sorted list: whether s is present, and where it is or would be inserted.
    bool Find(const AnsiString& s, int& index) const;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    void SetUpdateState(bool updating) override;
    void Changing();
    void Changed();
    void InsertItem(int index, const AnsiString& s, TObject* object);

private:
    struct Item {
        AnsiString string;
        TObject* object = nullptr;
    };
    void CheckIndex(int index) const;

    std::vector<Item> items_;
    bool sorted_ = false;
    TDuplicates duplicates_ = TDuplicates::dupIgnore;
};
