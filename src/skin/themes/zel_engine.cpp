#include "skin/themes/zel_engine.h"

#include <strings.h>

#include "runtime/ClassRegistry.h"
#include "skin/zel_messages.h"

namespace {

std::uint32_t readUInt32(TStream& stream) {
    std::uint8_t b[4];
    stream.ReadBuffer(b, 4);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

void writeUInt32(TStream& stream, std::uint32_t v) {
    const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
    stream.WriteBuffer(b, 4);
}

// A count read from the stream that must fit in what is left of it.
std::int64_t checkedCount(TStream& stream, std::int64_t count) {
    if (count < 0 || count > stream.Size() - stream.Position()) throw EReadError(StreamReadErrorText());
    return count;
}

}  // namespace

// --- Item ---

TZelThemeStream::TZelThemeStream(TCollection* collection) : TCollectionItem(collection) {}

TZelThemeStream::~TZelThemeStream() = default;

void TZelThemeStream::ReadData(TStream& stream) {
    std::uint8_t kind = kEmpty;
    stream.ReadBuffer(&kind, 1);
    if (kind == kThemeObject) {
        std::unique_ptr<TZelTheme> theme = ThemeManager().LoadThemeFromStream(stream);
        if (!theme) return;
        data_.Clear();
        ThemeManager().StoreTheme(*theme, data_);
        themeStore_ = theme->Name;
        transient_ = std::move(theme);
    } else if (kind == kPacked) {
        const std::int64_t nameLength = checkedCount(stream, std::int32_t(readUInt32(stream)));
        AnsiString name(std::size_t(nameLength), '\0');
        stream.ReadBuffer(name.data(), nameLength);
        themeStore_ = std::move(name);
        const std::uint32_t size = readUInt32(stream);
        readUInt32(stream);  // the high half of the size is not used
        checkedCount(stream, size);
        data_.SetSize(size);
        data_.SetPosition(0);
        stream.ReadBuffer(data_.Memory(), size);
    }
}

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

void TZelThemeStream::SetThemeStream(const std::vector<std::uint8_t>& bytes) {
    TMemoryStream stream;
    if (!bytes.empty()) stream.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
    stream.SetPosition(0);
    ReadData(stream);
}

std::unique_ptr<TZelTheme> TZelThemeStream::MakeTheme() {
    if (data_.Size() <= 0) return nullptr;
    data_.SetPosition(0);
    return ThemeManager().LoadThemeFromStream(data_);
}

TZelThemeCollection::TZelThemeCollection()
    : TCollection([](TCollection* c) -> std::unique_ptr<TCollectionItem> { return std::make_unique<TZelThemeStream>(c); }) {}

// --- List ---

TZelThemeList::TZelThemeList(TComponent* owner) : TComponent(owner) {}

void TZelThemeList::Loaded() {
    TComponent::Loaded();
    for (int i = 0; i < themes_.Count(); ++i) themes_.Item(i)->FreeTransientTheme();
}

// --- Selector ---

const char* const TZelZelmora::kNoTheme = "No theme";

TZelZelmora::TZelZelmora(TComponent* owner) : TComponent(owner) { ThemeManager().RegisterClient(this); }

TZelZelmora::~TZelZelmora() { ThemeManager().UnregisterClient(this); }

void TZelZelmora::Install(std::unique_ptr<TZelTheme> theme) {
    TZelThemeManager& manager = ThemeManager();
    manager.SetCurrentTheme(std::move(theme));
    if (deltaHue_ != 0) manager.SetThemeHue(deltaHue_);
    if (deltaBrightness_ != 0) manager.SetThemeBrightness(deltaBrightness_);
}

void TZelZelmora::Loaded() {
    TComponent::Loaded();
    if (themeList_ && themeIndex_ >= 0)
        SetThemeIndex(themeIndex_);
    else if (!themeFile_.empty())
        SetThemeFile(themeFile_);
}

void TZelZelmora::SetThemeIndex(int index) {
    themeIndex_ = index;
    // While loading only the value is kept; Loaded applies it once the list reference is known.
    // (ThemeFile waits the same way.)
    if (IsLoading()) return;
    if (themeList_ && themeList_->Themes().Count() > 0 && index >= 0) {
        themeIndex_ = std::min(index, themeList_->Themes().Count() - 1);
        std::unique_ptr<TZelTheme> theme = themeList_->Themes().Item(themeIndex_)->MakeTheme();
        if (!theme) return;
        Install(std::move(theme));
        themeFile_.clear();
        themeBuilding_ = kNoTheme;
    } else if (themeFile_.empty()) {
        ThemeManager().ClearCurrentTheme();
    }
}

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

void TZelZelmora::SetDeltaHue(int value) {
    if (value == deltaHue_) return;
    deltaHue_ = value;
    if (deltaBrightness_ != 0)
        ThemeManager().SetThemeHueBrightness(value, deltaBrightness_);
    else
        ThemeManager().SetThemeHue(value);
}

void TZelZelmora::SetDeltaBrightness(int value) {
    if (value == deltaBrightness_) return;
    deltaBrightness_ = value;
    if (deltaHue_ != 0)
        ThemeManager().SetThemeHueBrightness(deltaHue_, value);
    else
        ThemeManager().SetThemeBrightness(value);
}

void TZelZelmora::SetThemeList(TZelThemeList* list) {
    if (themeList_ && themeList_ != list) themeList_->RemoveFreeNotification(this);
    themeList_ = list;
    if (list)
        list->FreeNotification(this);
    else
        themeIndex_ = -1;
}

void TZelZelmora::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != TOperation::Remove || component != themeList_ || !component) return;
    themeList_ = nullptr;
    themeIndex_ = -1;
    ThemeManager().ClearCurrentTheme();
}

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
