/*
 * Implements the line-splitting rule and the string lists. TStrings builds editing, search, text,
 * file and stream methods on a descendant's abstract element access. TStringList keeps string and
 * object pairs in a vector and adds sorting, duplicate handling and change events. Multi-step
 * methods run inside BeginUpdate and EndUpdate, ending the update before rethrowing so the nesting
 * count stays balanced.
 */
#include "runtime/Strings.h"
#include <algorithm>
#include "platform/os/collation.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Streams.h"

std::vector<AnsiString> SplitTextLines(std::string_view text) {
    // Everything from the first NUL byte on is dropped.
    std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    std::vector<AnsiString> lines;
    std::size_t start = 0, i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        // CR LF is one line end, and so is a lone CR or LF. "a" CR LF CR LF "b" CR gives "a", ""
        // and "b", and the last CR adds no line.
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// --- TStrings ---

void TStrings::Put(int index, const AnsiString& s) {
    // Replaces the line by deleting and reinserting it, keeping its object; the bracket makes
    // listeners see one change.
    BeginUpdate();
    try {
        TObject* object = GetObject(index);
        Delete(index);
        Insert(index, s);
        PutObject(index, object);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

TObject* TStrings::GetObject(int index) const {
    (void)index;
    // The base list holds no objects: GetObject gives null and PutObject drops the object.
    return nullptr;
}

void TStrings::PutObject(int index, TObject* object) {
    (void)index;
    (void)object;
}

int TStrings::Add(const AnsiString& s) {
    int index = Count();
    Insert(index, s);
    return index;
}

int TStrings::AddObject(const AnsiString& s, TObject* object) {
    int index = Add(s);
    PutObject(index, object);
    return index;
}

void TStrings::Exchange(int index1, int index2) {
    BeginUpdate();
    try {
        AnsiString s1 = Get(index1), s2 = Get(index2);
        TObject *o1 = GetObject(index1), *o2 = GetObject(index2);
        // Put keeps each slot's old object, so PutObject then moves the objects across too.
        Put(index1, s2);
        PutObject(index1, o2);
        Put(index2, s1);
        PutObject(index2, o1);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

int TStrings::IndexOf(const AnsiString& s) const {
    for (int i = 0; i < Count(); ++i) {
        if (plat::collateNoCase(Get(i), s) == 0) return i;
    }
    return -1;
}

AnsiString TStrings::Text() const {
    AnsiString out;
    for (int i = 0; i < Count(); ++i) {
        out += Get(i);
        // The last line gets CR LF too, so SetText of the result restores the same lines: a final
        // line end adds no empty line.
        out += "\r\n";
    }
    return out;
}

void TStrings::SetText(std::string_view text) {
    // Splitting comes first; Clear and AddLines then notify as one change.
    std::vector<AnsiString> lines = SplitTextLines(text);
    BeginUpdate();
    try {
        Clear();
        AddLines(lines);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::LoadFromFile(const AnsiString& fileName) {
    // The file is opened before anything changes, so a failed open leaves the lines as they were.
    TFileStream stream(fileName, fm::OpenRead | fm::ShareDenyWrite);
    LoadFromStream(stream);
}

void TStrings::LoadFromStream(TStream& stream) {
    std::vector<std::uint8_t> bytes = stream.ReadRest();
    SetText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TStrings::SaveToFile(const AnsiString& fileName) const {
    // fm::Create opens with "w+b", creating or truncating the file.
    TFileStream stream(fileName, fm::Create);
    SaveToStream(stream);
}

void TStrings::SaveToStream(TStream& stream) const {
    AnsiString text = Text();
    stream.WriteBuffer(text.data(), std::int64_t(text.size()));
}

void TStrings::AddStrings(const TStrings& source) {
    BeginUpdate();
    try {
        // Objects are passed as pointers, so both lists then refer to the same objects.
        for (int i = 0; i < source.Count(); ++i) AddObject(source.Get(i), source.GetObject(i));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::Assign(const TPersistent& source) {
    const TStrings* strings = dynamic_cast<const TStrings*>(&source);
    if (!strings) {
        TPersistent::Assign(source);
        return;
    }
    // Self-assignment returns early; Clear would otherwise empty the source before the copy.
    if (strings == this) return;
    BeginUpdate();
    try {
        Clear();
        AddStrings(*strings);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::AddLines(const std::vector<AnsiString>& lines) {
    BeginUpdate();
    try {
        for (const AnsiString& line : lines) Add(line);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

std::vector<AnsiString> TStrings::ToVector() const {
    std::vector<AnsiString> out;
    out.reserve(std::size_t(Count()));
    for (int i = 0; i < Count(); ++i) out.push_back(Get(i));
    return out;
}

void TStrings::BeginUpdate() {
    // Only the outermost call reaches SetUpdateState, and before the count rises, so TStringList's
    // Changing still fires there.
    if (updateCount_ == 0) SetUpdateState(true);
    ++updateCount_;
}

void TStrings::EndUpdate() {
    // An unmatched EndUpdate is ignored. The last one drops the count to 0 before SetUpdateState,
    // so Changed fires.
    if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool updating) { (void)updating; }

// --- TStringList ---

void TStringList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EStringListError(ListIndexErrorText(index));
}

AnsiString TStringList::Get(int index) const {
    CheckIndex(index);
    return items_[std::size_t(index)].string;
}

void TStringList::Put(int index, const AnsiString& s) {
    // Sorted lists refuse in-place changes, which could break the order.
    if (sorted_) throw EStringListError("Operation not allowed on sorted list");
    CheckIndex(index);
    Changing();
    items_[std::size_t(index)].string = s;
    Changed();
}

TObject* TStringList::GetObject(int index) const {
    CheckIndex(index);
    return items_[std::size_t(index)].object;
}

void TStringList::PutObject(int index, TObject* object) {
    CheckIndex(index);
    Changing();
    items_[std::size_t(index)].object = object;
    Changed();
}

int TStringList::Add(const AnsiString& s) {
    int index = Count();
    if (sorted_) {
        // Find gives the place. On a match dupIgnore returns the existing index without adding and
        // dupError raises, while dupAccept inserts.
        if (Find(s, index)) {
            if (duplicates_ == TDuplicates::dupIgnore) return index;
            if (duplicates_ == TDuplicates::dupError) throw EStringListError("String list does not allow duplicates");
        }
    }
    InsertItem(index, s, nullptr);
    return index;
}

void TStringList::Insert(int index, const AnsiString& s) {
    if (sorted_) throw EStringListError("Operation not allowed on sorted list");
    if (index < 0 || index > Count()) throw EStringListError(ListIndexErrorText(index));
    InsertItem(index, s, nullptr);
}

void TStringList::InsertItem(int index, const AnsiString& s, TObject* object) {
    Changing();
    items_.insert(items_.begin() + index, Item{s, object});
    Changed();
}

void TStringList::Delete(int index) {
    CheckIndex(index);
    Changing();
    items_.erase(items_.begin() + index);
    Changed();
}

void TStringList::Clear() {
    if (items_.empty()) return;
    Changing();
    items_.clear();
    Changed();
}

void TStringList::Exchange(int index1, int index2) {
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    // Whole items are swapped, so each object stays with its string.
    std::swap(items_[std::size_t(index1)], items_[std::size_t(index2)]);
    Changed();
}

int TStringList::IndexOf(const AnsiString& s) const {
    if (!sorted_) return TStrings::IndexOf(s);
    int index = 0;
    return Find(s, index) ? index : -1;
}

void TStringList::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    // Sorts before the flag is set; switching off keeps the current order.
    if (sorted) Sort();
    sorted_ = sorted;
}

void TStringList::Sort() {
    Changing();
    SortByCollation(items_, [](const Item& item) -> const AnsiString& { return item.string; });
    Changed();
}

// Binary search; index is the first equal line when found, else the insertion place.
bool TStringList::Find(const AnsiString& s, int& index) const {
    // After a match the search goes on leftward, so index is the first equal line. In "a", "b",
    // "b", "c", the line "b" gives 1 and the absent "d" gives 4. This needs the items in collation
    // order.
    int low = 0, high = Count() - 1;
    bool found = false;
    while (low <= high) {
        int mid = (low + high) / 2;
        int c = plat::collateNoCase(items_[std::size_t(mid)].string, s);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) found = true;
        }
    }
    index = low;
    return found;
}

void TStringList::SetUpdateState(bool updating) {
    if (updating) {
        // With events silenced in between, a bracketed batch fires one OnChanging at its start and
        // one OnChange at its end.
        Changing();
    } else {
        Changed();
    }
}

void TStringList::Changing() {
    if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
    if (UpdateCount() == 0 && OnChange) OnChange(this);
}

// Initialising a static flag runs the registrations at program load; the "Strings" property takes
// a list value whose items replace the lines.
static const bool registered =
    RegisterClass<TStrings>("TStrings", "TPersistent")
        .Custom("Strings",
                [](TStrings& strings, const TValue& v, TLoadContext& ctx) {
                    if (v.kind != TValue::Kind::List) registry_detail::WrongKind(v, ctx, "a list of strings");
                    std::vector<AnsiString> lines;
                    // Items are converted before Clear, so a failing conversion leaves the old
                    // lines in place.
                    for (const TValue& item : v.list) lines.push_back(registry_detail::ToString(item, ctx));
                    strings.BeginUpdate();
                    strings.Clear();
                    strings.AddLines(lines);
                    strings.EndUpdate();
                })
        .Done() &&
    RegisterClass<TStringList>("TStringList", "TStrings").Done();
