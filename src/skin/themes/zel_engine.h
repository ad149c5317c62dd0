// The two theme components placed on windows: the theme list, which carries embedded themes, and
// the theme selector, which makes one theme of a list current with a hue and brightness shift.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Classes.h"
#include "runtime/Streams.h"
#include "skin/themes/zel_theme_manager.h"

// One embedded theme: its name and its packed data.
class TZelThemeStream : public TCollectionItem {
public:
    // Kinds of the item data.
    static constexpr std::uint8_t kEmpty = 0, kThemeObject = 1, kPacked = 2;

    explicit TZelThemeStream(TCollection* collection);
    ~TZelThemeStream() override;

    // The theme's name, taken from the stored data; assignments from outside are ignored.
    const AnsiString& ThemeStore() const { return themeStore_; }
    void SetThemeStore(const AnsiString&) {}
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    // The packed theme (its magic onwards); empty for an empty item.
    const TMemoryStream& Data() const { return data_; }
    // Names the item's data as it is now: a different number for every item and every change of
    // its data, never 0.
    std::uint64_t DataId() const { return dataId_; }

    // The item data as stored in a window description. Data that ends early or gives a size
    // beyond itself raises EReadError naming what was wrong.
    void ReadData(TStream& stream);
    void WriteData(TStream& stream);
    void SetThemeStream(const std::vector<std::uint8_t>& bytes);
    // A theme made from the packed data; null when there is none or no class takes it.
    std::unique_ptr<TZelTheme> MakeTheme();
    void FreeTransientTheme() { transient_.reset(); }
    TZelTheme* TransientTheme() const { return transient_.get(); }

private:
    AnsiString themeStore_ = "(empty)";
    int tag_ = 0;
    TMemoryStream data_;
    std::uint64_t dataId_;
    std::unique_ptr<TZelTheme> transient_;
};

class TZelThemeCollection : public TCollection {
public:
    TZelThemeCollection();
    TZelThemeStream* Item(int index) const { return static_cast<TZelThemeStream*>(Items(index)); }
    TZelThemeStream* AddItem() { return static_cast<TZelThemeStream*>(Add()); }
};

class TZelThemeList : public TComponent {
public:
    explicit TZelThemeList(TComponent* owner);
    TZelThemeCollection& Themes() { return themes_; }
    AnsiString Version() const { return "6.02"; }
    void SetVersion(const AnsiString&) {}
    void Loaded() override;

private:
    TZelThemeCollection themes_;
};

class TZelZelmora : public TComponent, public TZelThemeClient {
public:
    explicit TZelZelmora(TComponent* owner);
    ~TZelZelmora() override;

    int DeltaHue() const { return deltaHue_; }
    void SetDeltaHue(int value);
    int DeltaBrightness() const { return deltaBrightness_; }
    void SetDeltaBrightness(int value);
    const AnsiString& ThemeFile() const { return themeFile_; }
    void SetThemeFile(const AnsiString& fileName);
    TZelThemeList* ThemeList() const { return themeList_; }
    void SetThemeList(TZelThemeList* list);
    int ThemeIndex() const { return themeIndex_; }
    void SetThemeIndex(int index);
    const AnsiString& ThemeBuilding() const { return themeBuilding_; }
    void SetThemeBuilding(const AnsiString& displayName);
    AnsiString Version() const { return "6.02"; }
    void SetVersion(const AnsiString&) {}
    TNotifyEvent OnThemeChanged;
    void SetOnThemeChanged(TNotifyEvent handler) { OnThemeChanged = std::move(handler); }

    void Loaded() override;
    void Dispatch(TMessage& message) override;

    static const char* const kNoTheme;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // Makes a theme current and applies the selector's non-zero shifts to it.
    void Install(std::unique_ptr<TZelTheme> theme, std::uint64_t source = 0);
    // Whether the current theme is the one this selector would make of that item.
    bool SharesCurrentTheme(const TZelThemeStream& item) const;

    int deltaHue_ = 0;
    int deltaBrightness_ = 0;
    AnsiString themeFile_;
    TZelThemeList* themeList_ = nullptr;
    int themeIndex_ = -1;
    AnsiString themeBuilding_ = kNoTheme;
};
