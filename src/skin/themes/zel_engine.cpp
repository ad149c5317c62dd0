/*
 * Stores embedded themes in window descriptions, and chooses the theme that is current. Each list
 * item reads and writes its data as a kind byte followed by a length-checked layout. It keeps the
 * packed bytes together with an id that changes whenever they change. The selector installs a
 * theme by list index, file or built-in class name through the theme manager, applying its hue and
 * brightness shifts. It then brings its own properties back in step from theme change messages.
 * While loading, the selector's setters only store values, and Loaded applies them.
 */
#include "skin/themes/zel_engine.h"

#include <strings.h>

#include <algorithm>
#include <string>

#include "runtime/ClassRegistry.h"
#include "skin/zel_messages.h"

namespace {

// Every damaged-data error carries the same prefix, followed by the description of what was wrong.
[[noreturn]] void damaged(const std::string& what) { throw EReadError("Theme list item: " + what); }

// Reads the item data, naming the field that does not fit in what is left of it.
class ItemReader {
public:
    // Checks the remaining length before each read, so short or oversized data raises EReadError
    // naming the field.
    explicit ItemReader(TStream& stream) : stream_(stream) {}

    std::int64_t Left() { return stream_.Size() - stream_.Position(); }

    std::uint8_t Byte(const char* what) {
        if (Left() < 1) damaged(std::string("the data ends before the ") + what);
        std::uint8_t b = 0;
        stream_.ReadBuffer(&b, 1);
        return b;
    }

    std::uint32_t UInt32(const char* what) {
        if (Left() < 4) damaged(std::string("the data ends before the ") + what);
        std::uint8_t b[4];
        stream_.ReadBuffer(b, 4);
        // Little-endian: the bytes 10 00 00 00 read as 16.
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    }

    // That the named field of count bytes is all there.
    void Need(std::int64_t count, const std::string& what) {
        // A negative count arises when a UInt32 of 2^31 or more is cast to int32. Example: FF FF
        // FF FF gives "negative length (-1)".
        if (count < 0) damaged("the " + what + " has a negative length (" + std::to_string(count) + ")");
        if (count > Left())
            damaged("the " + what + " (" + std::to_string(count) + " bytes) is longer than the " +
                    std::to_string(Left()) + " bytes left");
    }

    void Bytes(void* buffer, std::int64_t count, const std::string& what) {
        Need(count, what);
        stream_.ReadBuffer(buffer, count);
    }

private:
    TStream& stream_;
};

// The little-endian mirror of ItemReader::UInt32.
void writeUInt32(TStream& stream, std::uint32_t v) {
    const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
    stream.WriteBuffer(b, 4);
}

// A process-wide counter whose first value is 1, so 0 is never issued. Install's default source of
// 0 therefore never equals an item's DataId.
std::uint64_t newDataId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

// --- Item ---

TZelThemeStream::TZelThemeStream(TCollection* collection) : TCollectionItem(collection), dataId_(newDataId()) {}

TZelThemeStream::~TZelThemeStream() = default;

// Any kind other than kThemeObject or kPacked, kEmpty included, reads nothing further and leaves
// the item unchanged. A kThemeObject theme is loaded from the rest of the stream and stored back
// in packed form. It is also kept as the transient theme until the list's Loaded frees it, and a
// failed load changes nothing. kPacked is laid out as: u32 name length, the name, u32 size, u32
// high half, then size bytes. Example: the name "Abc" with 5 data bytes takes 1+4+3+4+4+5 = 21
// bytes.
void TZelThemeStream::ReadData(TStream& stream) {
    ItemReader reader(stream);
    const std::uint8_t kind = reader.Byte("kind");
    if (kind == kThemeObject) {
        std::unique_ptr<TZelTheme> theme = ThemeManager().LoadThemeFromStream(stream);
        if (!theme) return;
        data_.Clear();
        ThemeManager().StoreTheme(*theme, data_);
        dataId_ = newDataId();
        themeStore_ = theme->Name;
        transient_ = std::move(theme);
    } else if (kind == kPacked) {
        const std::int32_t nameLength = std::int32_t(reader.UInt32("length of the theme name"));
        // The length is checked before the name buffer is allocated, so a false length never sizes
        // an allocation.
        reader.Need(nameLength, "theme name");
        AnsiString name(std::size_t(nameLength), '\0');
        reader.Bytes(name.data(), nameLength, "theme name");
        const std::uint32_t size = reader.UInt32("size of the packed theme");
        reader.UInt32("high half of the size");  // not used
        // The name is cut to 64 characters for use in error messages.
        const std::string what = "packed theme \"" + name.substr(0, 64) + "\"";
        // Checked before SetSize for the same reason as the name.
        reader.Need(size, what);
        TMemoryStream data;
        data.SetSize(size);
        reader.Bytes(data.Memory(), size, what);
        // The item changes only after every read has succeeded, so damaged data leaves it as it
        // was.
        themeStore_ = std::move(name);
        data_ = std::move(data);
        data_.SetPosition(0);
        dataId_ = newDataId();
    }
}

// An item with no data is written as the single kEmpty byte. Otherwise the kind written is always
// kPacked, so an item read as kThemeObject comes back as kPacked. The size is truncated to 32
// bits, and the high half is written as 0.
void TZelThemeStream::WriteData(TStream& stream) {
    if (data_.Size() == 0) {
        const std::uint8_t empty = kEmpty;
        stream.WriteBuffer(&empty, 1);
        return;
    }
    const std::uint8_t kind = kPacked;
    stream.WriteBuffer(&kind, 1);
    writeUInt32(stream, std::uint32_t(themeStore_.size()));
    stream.WriteBuffer(themeStore_.data(), std::int64_t(themeStore_.size()));
    writeUInt32(stream, std::uint32_t(data_.Size()));
    writeUInt32(stream, 0);
    stream.WriteBuffer(data_.Memory(), data_.Size());
}

// An empty vector raises EReadError at "kind", because no byte is left to read.
void TZelThemeStream::SetThemeStream(const std::vector<std::uint8_t>& bytes) {
    TMemoryStream stream;
    if (!bytes.empty()) stream.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
    stream.SetPosition(0);
    ReadData(stream);
}

// data_ is rewound first, so every call builds a new theme from the same bytes.
std::unique_ptr<TZelTheme> TZelThemeStream::MakeTheme() {
    if (data_.Size() <= 0) return nullptr;
    data_.SetPosition(0);
    return ThemeManager().LoadThemeFromStream(data_);
}

// The collection's factory creates TZelThemeStream items.
TZelThemeCollection::TZelThemeCollection()
    : TCollection([](TCollection* c) -> std::unique_ptr<TCollectionItem> { return std::make_unique<TZelThemeStream>(c); }) {}

// --- List ---

TZelThemeList::TZelThemeList(TComponent* owner) : TComponent(owner) {}

// Transient themes only arise from kThemeObject data; once loading is done they are released.
void TZelThemeList::Loaded() {
    TComponent::Loaded();
    for (int i = 0; i < themes_.Count(); ++i) themes_.Item(i)->FreeTransientTheme();
}

// --- Selector ---

const char* const TZelZelmora::kNoTheme = "No theme";

// Registered with the manager for the selector's lifetime and unregistered in the destructor.
TZelZelmora::TZelZelmora(TComponent* owner) : TComponent(owner) { ThemeManager().RegisterClient(this); }

TZelZelmora::~TZelZelmora() { ThemeManager().UnregisterClient(this); }

// Shifts of zero are not applied. The source is an item's DataId for list themes and 0 for files
// and built-in classes.
void TZelZelmora::Install(std::unique_ptr<TZelTheme> theme, std::uint64_t source) {
    TZelThemeManager& manager = ThemeManager();
    manager.SetCurrentTheme(std::move(theme), source);
    if (deltaHue_ != 0) manager.SetThemeHue(deltaHue_);
    if (deltaBrightness_ != 0) manager.SetThemeBrightness(deltaBrightness_);
}

// A match needs the same DataId and the same shifts. Editing an item's data gives it a new DataId,
// so the item is made again.
bool TZelZelmora::SharesCurrentTheme(const TZelThemeStream& item) const {
    const TZelTheme* current = ThemeManager().CurrentTheme();
    return current && ThemeManager().CurrentThemeSource() == item.DataId() && current->DeltaHue == deltaHue_ &&
           current->DeltaBrightness == deltaBrightness_;
}

// The index takes precedence: when both a list index and a file are set, the file is not applied.
void TZelZelmora::Loaded() {
    TComponent::Loaded();
    if (themeList_ && themeIndex_ >= 0)
        SetThemeIndex(themeIndex_);
    else if (!themeFile_.empty())
        SetThemeFile(themeFile_);
}

// The index is held to the last item, so 7 with 3 items becomes 2. An item whose theme is already
// current is not made again, but the file and building name are still cleared. A failed MakeTheme
// returns with the file untouched. Without a usable list or index, the current theme is cleared
// only if no file is set.
void TZelZelmora::SetThemeIndex(int index) {
    themeIndex_ = index;
    // While loading only the value is kept; Loaded applies it once the list reference is known.
    // (ThemeFile waits the same way.)
    if (IsLoading()) return;
    if (themeList_ && themeList_->Themes().Count() > 0 && index >= 0) {
        themeIndex_ = std::min(index, themeList_->Themes().Count() - 1);
        TZelThemeStream& item = *themeList_->Themes().Item(themeIndex_);
        if (!SharesCurrentTheme(item)) {
            std::unique_ptr<TZelTheme> theme = item.MakeTheme();
            if (!theme) return;
            Install(std::move(theme), item.DataId());
        }
        themeFile_.clear();
        themeBuilding_ = kNoTheme;
    } else if (themeFile_.empty()) {
        ThemeManager().ClearCurrentTheme();
    }
}

// On success, the index and building name are reset. On failure, the current theme is cleared only
// when no list index is selected.
void TZelZelmora::SetThemeFile(const AnsiString& fileName) {
    themeFile_ = fileName;
    if (IsLoading()) return;
    std::unique_ptr<TZelTheme> theme = ThemeManager().LoadThemeFromFile(fileName);
    if (theme) {
        Install(std::move(theme));
        themeIndex_ = -1;
        themeBuilding_ = kNoTheme;
    } else if (themeIndex_ == -1) {
        ThemeManager().ClearCurrentTheme();
    }
}

// kNoTheme is compared exactly; the class names are compared without regard to case. Example:
// "office" finds a built-in class shown as "Office" and stores that spelling, even if Create
// returns null. A name that matches no built-in class stores kNoTheme.
void TZelZelmora::SetThemeBuilding(const AnsiString& displayName) {
    themeBuilding_ = displayName;
    if (displayName == kNoTheme) return;
    for (const TZelThemeClass* themeClass : ThemeManager().ThemeClasses()) {
        const AnsiString name = themeClass->DisplayName();
        if (!themeClass->GetConfig().BuiltIn || strcasecmp(name.c_str(), displayName.c_str()) != 0) continue;
        if (std::unique_ptr<TZelTheme> theme = themeClass->Create()) {
            Install(std::move(theme));
            themeFile_.clear();
            themeIndex_ = -1;
        }
        themeBuilding_ = name;
        return;
    }
    themeBuilding_ = kNoTheme;
}

// With a non-zero brightness, both shifts go to the manager in one call; otherwise only the hue is
// set.
void TZelZelmora::SetDeltaHue(int value) {
    if (value == deltaHue_) return;
    deltaHue_ = value;
    if (deltaBrightness_ != 0)
        ThemeManager().SetThemeHueBrightness(value, deltaBrightness_);
    else
        ThemeManager().SetThemeHue(value);
}

// The same rule as SetDeltaHue with the roles swapped: a non-zero hue sends both shifts together.
void TZelZelmora::SetDeltaBrightness(int value) {
    if (value == deltaBrightness_) return;
    deltaBrightness_ = value;
    if (deltaHue_ != 0)
        ThemeManager().SetThemeHueBrightness(deltaHue_, value);
    else
        ThemeManager().SetThemeBrightness(value);
}

// Stops watching a replaced list and watches the new one, so Notification learns when it is
// destroyed. A null list also drops the index.
void TZelZelmora::SetThemeList(TZelThemeList* list) {
    if (themeList_ && themeList_ != list) themeList_->RemoveFreeNotification(this);
    themeList_ = list;
    if (list)
        list->FreeNotification(this);
    else
        themeIndex_ = -1;
}

// When the watched list goes away, the reference, the index and the current theme are all dropped.
void TZelZelmora::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != TOperation::Remove || component != themeList_ || !component) return;
    themeList_ = nullptr;
    themeIndex_ = -1;
    ThemeManager().ClearCurrentTheme();
}

// Only Replaced, Installed and Removed codes pass. Properties are re-synced only at run time
// outside loading, but OnThemeChanged fires for those codes in every state. A theme with a file
// name, when no file property was set, copies that file name.
void TZelZelmora::Dispatch(TMessage& message) {
    if (message.Msg != zelmsg::ThemeChange) return;
    const int code = TWMCode::From(message).Code;
    if (code != zelchange::Replaced && code != zelchange::Installed && code != zelchange::Removed) return;
    if (!IsLoading() && !ComponentState().Contains(TComponentStateFlag::Designing)) {
        TZelTheme* theme = ThemeManager().CurrentTheme();
        if (code == zelchange::Removed || !theme) {
            themeFile_.clear();
            themeBuilding_ = kNoTheme;
            themeIndex_ = -1;
        } else if (theme->ThemeClass().GetConfig().BuiltIn) {
            themeBuilding_ = theme->ThemeClass().DisplayName();
            themeIndex_ = -1;
            themeFile_.clear();
        } else {
            themeBuilding_ = kNoTheme;
            // When the file property is set or the theme has no file name, the theme is looked up
            // by name in the list; the first matching item becomes the index, and -1 means no item
            // matched.
            if (!themeFile_.empty() || theme->FileName.empty()) {
                themeIndex_ = -1;
                for (int i = 0; themeList_ && i < themeList_->Themes().Count(); ++i) {
                    if (themeList_->Themes().Item(i)->ThemeStore() == theme->Name) {
                        themeIndex_ = i;
                        break;
                    }
                }
                themeFile_.clear();
            } else {
                themeFile_ = theme->FileName;
                themeIndex_ = -1;
            }
        }
    }
    if (OnThemeChanged) OnThemeChanged(this);
}

// --- Registration for window descriptions ---

static const bool registered =
    RegisterClass<TZelThemeStream>("TZelThemeStream", "TPersistent")
        .Property("ThemeStore", &TZelThemeStream::SetThemeStore)
        .Property("Tag", &TZelThemeStream::SetTag)
        .Property("ThemeStream", &TZelThemeStream::SetThemeStream)
        .Done() &&
    RegisterClass<TZelThemeList>("TZelThemeList", "TComponent")
        .Collection("Themes", &TZelThemeList::Themes)
        .Property("Version", &TZelThemeList::SetVersion)
        .Done() &&
    RegisterClass<TZelZelmora>("TZelZelmora", "TComponent")
        .Property("DeltaHue", &TZelZelmora::SetDeltaHue)
        .Property("DeltaBrightness", &TZelZelmora::SetDeltaBrightness)
        .Property("ThemeFile", &TZelZelmora::SetThemeFile)
        .Property("ThemeList", &TZelZelmora::SetThemeList)
        .Property("ThemeIndex", &TZelZelmora::SetThemeIndex)
        .Property("ThemeBuilding", &TZelZelmora::SetThemeBuilding)
        .Property("Version", &TZelZelmora::SetVersion)
        .Property("OnThemeChanged", &TZelZelmora::SetOnThemeChanged)
        .Done();
