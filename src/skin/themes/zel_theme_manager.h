// The theme manager: the one place that holds the current theme of the process. It knows the
// registered theme classes, makes themes from files and streams, keeps the skinned controls and
// other clients, and tells them by the theme change message when the theme changes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/messages.h"
#include "runtime/Controls.h"
#include "runtime/Streams.h"
#include "skin/themes/zel_theme.h"
#include "skin/zel_messages.h"

// Codes of the theme change message.
namespace zelchange {
constexpr int Replaced = 0;      // a theme replaced an existing current theme
constexpr int Begin = 1;         // a change of current theme begins
constexpr int End = 2;           // a change of current theme ended
constexpr int Installed = 3;     // a theme became current where there was none (also to new clients)
constexpr int Removed = 4;       // the current theme was removed
constexpr int ColorsChanged = 5; // colours or metrics changed (lParam 1: hue or brightness, 0: platform)
}  // namespace zelchange

// A client that is not a control receives the message through this.
class TZelThemeClient {
public:
    virtual ~TZelThemeClient() = default;
    virtual void Dispatch(TMessage& message) = 0;
};

// What a painter of a parent's background is told.
struct TZelParentPaintInfo {
    plat::Rect Bounds;
    plat::Rect ControlBounds;
    TControl* Control = nullptr;
    TWinControl* Parent = nullptr;
};
using TZelParentPainter = std::function<void(TCanvas& canvas, const TZelParentPaintInfo& info)>;

class TZelThemeManager {
public:
    TZelThemeManager();
    ~TZelThemeManager();
    TZelThemeManager(const TZelThemeManager&) = delete;
    TZelThemeManager& operator=(const TZelThemeManager&) = delete;

    void RegisterThemeClass(const TZelThemeClass& themeClass);
    const std::vector<const TZelThemeClass*>& ThemeClasses() const { return classes_; }

    // Returns the client's position + 1 when it is already registered (and adds nothing); a new
    // client is sent code 3 at once while a theme is current.
    int RegisterClient(TObject* client);
    void UnregisterClient(TObject* client);
    const std::vector<TObject*>& Clients() const { return clients_; }

    TZelTheme* CurrentTheme() const { return current_.get(); }
    // source names the data the theme was made from (0: none to share), so that every selector of
    // that data can share the one theme instead of making its own.
    void SetCurrentTheme(std::unique_ptr<TZelTheme> theme, std::uint64_t source = 0);
    std::uint64_t CurrentThemeSource() const { return current_ ? currentSource_ : 0; }
    void ClearCurrentTheme();

    // A theme made by the first registered class that takes the file or stream; null otherwise,
    // and null when that class fails to read it.
    std::unique_ptr<TZelTheme> LoadThemeFromFile(const AnsiString& fileName);
    std::unique_ptr<TZelTheme> LoadThemeFromStream(TStream& stream);
    // The theme writes itself when its class can save.
    void StoreTheme(TZelTheme& theme, TMemoryStream& stream);

    void BroadcastThemeChange(int code, plat::LParam param);
    void SetThemeHue(int delta);
    void SetThemeBrightness(int delta);
    void SetThemeHueBrightness(int hue, int brightness);

    // Paints what lies behind a transparent control, in the control's client coordinates.
    void DrawParentBackground(TControl& control, plat::Dc& dc);
    // Whether the parent's background is being painted for control just now.
    bool CopyingBackgroundOf(const TControl& control) const;
    // A painter for parents of that registered class (and the classes derived from it).
    void RegisterParentPainter(const std::string& className, TZelParentPainter painter);

    // Creates the hidden window that turns the platform's colour, display and visual-style changes
    // into code 5 (done on first need once the platform runs; idempotent).
    void ListenToPlatform();

private:
    void Deliver(TObject* client, int code, plat::LParam param);

    std::vector<const TZelThemeClass*> classes_;
    std::vector<TObject*> clients_;
    std::unique_ptr<TZelTheme> current_;
    std::uint64_t currentSource_ = 0;
    std::vector<std::pair<std::string, TZelParentPainter>> painters_;
    std::vector<TControl*> paintingCopies_;
    plat::HWnd listener_ = nullptr;
    std::unique_ptr<plat::WindowProc> listenerProc_;
};

// The process's theme manager, made on first use.
TZelThemeManager& ThemeManager();
