/*
 * Implements the process-wide theme manager. The constructor registers the theme classes, and
 * loading asks them in that order to take a file by its extension or a stream by its content.
 * Clients register once and get change codes through Deliver, as a control message or a dispatched
 * TMessage. Theme swaps are bracketed by Begin and End. A hidden window, created when a client
 * registers, turns platform colour, display and visual-style changes into ColorsChanged.
 * DrawParentBackground paints what lies behind a control, using a painter registered for the
 * parent's class or else the parent's own painting, and guards against re-entry.
 */
#include "skin/themes/zel_theme_manager.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/os/shell.h"
#include "runtime/ClassRegistry.h"
#include "skin/themes/theme_msux.h"
#include "skin/themes/zel_flat_themes.h"
#include "skin/zel_messages.h"

TZelThemeManager::TZelThemeManager() {
    // Registration order is the order in which classes are asked to take a file or a stream.
    RegisterThemeClass(ZelThemeClassOf<TZelTheme>());
    RegisterThemeClass(ZelThemeClassOf<TZelSkinFile>());
    RegisterThemeClass(ZelThemeClassOf<TZelFlatTheme>());
    RegisterThemeClass(ZelThemeClassOf<TZelOfficeXPTheme>());
    RegisterThemeClass(ZelThemeClassOf<TZelThemeMsStyles>());
}

TZelThemeManager::~TZelThemeManager() {
    // The manager is a function-local static destroyed at process exit, so the backend and the
    // handle are checked before the listener window is destroyed.
    if (listener_ && plat::hasBackend() && plat::isWindow(listener_)) plat::destroyWindow(listener_);
}

// Built on first call and destroyed at exit; every caller shares this one instance.
TZelThemeManager& ThemeManager() {
    static TZelThemeManager manager;
    return manager;
}

TZelTheme* CurrentTheme() { return ThemeManager().CurrentTheme(); }

// A link's own theme wins. A null link, or a link with no theme, falls back to the current theme,
// which may itself be null.
TZelTheme* ThemeOf(const TZelCustomThemeLink* link) {
    if (link && link->Theme()) return link->Theme();
    return CurrentTheme();
}

// Only the address is kept, so the class object must outlive the manager. Duplicates are not
// rejected and would be asked twice.
void TZelThemeManager::RegisterThemeClass(const TZelThemeClass& themeClass) { classes_.push_back(&themeClass); }

int TZelThemeManager::RegisterClient(TObject* client) {
    const auto it = std::find(clients_.begin(), clients_.end(), client);
    // A repeated registration returns the 1-based position and sends nothing; for example, the
    // third client registered again gets 3.
    if (it != clients_.end()) return int(it - clients_.begin()) + 1;
    clients_.push_back(client);
    // Registering a client is what first creates the platform listener; later calls return early.
    ListenToPlatform();
    // A client that arrives while a theme is current is caught up with Installed, sent to it
    // alone.
    if (current_) Deliver(client, zelchange::Installed, 0);
    return int(clients_.size());
}

void TZelThemeManager::UnregisterClient(TObject* client) {
    // Removes every occurrence; a client that is not registered is ignored.
    clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}

void TZelThemeManager::SetCurrentTheme(std::unique_ptr<TZelTheme> theme, std::uint64_t source) {
    BroadcastThemeChange(zelchange::Begin, 0);
    // The code is chosen before the swap: Replaced when a theme was current, Installed when there
    // was none. Begin therefore reaches clients while the old theme is still current, and the
    // following codes arrive after the new one is in place.
    const int code = current_ ? zelchange::Replaced : zelchange::Installed;
    current_ = std::move(theme);
    currentSource_ = source;
    BroadcastThemeChange(code, 0);
    BroadcastThemeChange(zelchange::End, 0);
}

void TZelThemeManager::ClearCurrentTheme() {
    BroadcastThemeChange(zelchange::Begin, 0);
    // currentSource_ is left as it is, but CurrentThemeSource reports 0 while no theme is current.
    current_.reset();
    BroadcastThemeChange(zelchange::Removed, 0);
    BroadcastThemeChange(zelchange::End, 0);
}

std::unique_ptr<TZelTheme> TZelThemeManager::LoadThemeFromFile(const AnsiString& fileName) {
    // An empty name yields null without touching the file system.
    if (fileName.empty()) return nullptr;
    AnsiString path = fileName;
    if (!FileExists(path)) {
        // A name with a drive is not looked for beside the program.
        if (path.size() < 2 || path[1] == ':') return nullptr;
        path = plat::programDirectory() + path;
        if (!FileExists(path)) return nullptr;
    }
    // A theme that fails to load is dropped whole: the caller keeps the theme it has.
    try {
        // The extension keeps its dot and is lowercased, e.g. ".skn". A class takes the file when
        // its lowercased filter contains that text anywhere.
        const AnsiString extension = LowerCase(ExtractFileExt(path));
        for (const TZelThemeClass* themeClass : classes_) {
            const TZelThemeConfig config = themeClass->GetConfig();
            // A file with no extension skips every class here and falls through to detection by
            // content.
            if (!config.CanLoad || extension.empty() || LowerCase(config.Filter).find(extension) == AnsiString::npos)
                continue;
            std::unique_ptr<TZelTheme> theme = themeClass->Create();
            // The first matching class decides alone: if its load fails, null is returned and no
            // later class is tried.
            if (!theme->LoadFromFile(path)) return nullptr;
            theme->FileName = path;
            return theme;
        }
        // No class claimed the extension, so the file is opened read-only, with other writers
        // denied, and its content is tested instead.
        TFileStream stream(path, fm::OpenRead | fm::ShareDenyWrite);
        std::unique_ptr<TZelTheme> theme = LoadThemeFromStream(stream);
        if (theme) theme->FileName = path;
        return theme;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unique_ptr<TZelTheme> TZelThemeManager::LoadThemeFromStream(TStream& stream) {
    // Probes may read from the stream, so its position is rewound after each one. Every class, and
    // the chosen loader, therefore start at the same offset.
    const std::int64_t start = stream.Position();
    for (const TZelThemeClass* themeClass : classes_) {
        const bool takes = themeClass->CanLoadFromStream(stream);
        stream.SetPosition(start);
        if (!takes) continue;
        try {
            std::unique_ptr<TZelTheme> theme = themeClass->Create();
            // As with files, the first class that takes the stream decides, and its failure yields
            // null.
            if (!theme->LoadFromStream(stream)) return nullptr;
            return theme;
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    return nullptr;
}

void TZelThemeManager::StoreTheme(TZelTheme& theme, TMemoryStream& stream) {
    // A class that cannot save writes nothing, and the stream is left unchanged.
    if (theme.ThemeClass().GetConfig().CanSave) theme.SaveToStream(stream);
}

void TZelThemeManager::Deliver(TObject* client, int code, plat::LParam param) {
    if (auto* control = dynamic_cast<TControl*>(client)) {
        // Only ColorsChanged is skipped for a hidden control; every other code still reaches it,
        // synchronously through Perform. A client that is neither a control nor a TZelThemeClient
        // stays registered but receives nothing.
        if (code == zelchange::ColorsChanged && !control->Visible()) return;
        control->Perform(zelmsg::ThemeChange, plat::WParam(code), param);
    } else if (auto* receiver = dynamic_cast<TZelThemeClient*>(client)) {
        TMessage message{zelmsg::ThemeChange, plat::WParam(code), param, 0};
        receiver->Dispatch(message);
    }
}

void TZelThemeManager::BroadcastThemeChange(int code, plat::LParam param) {
    // A client may unregister (or register others) while it handles the message.
    const std::vector<TObject*> clients = clients_;
    for (TObject* client : clients)
        if (std::find(clients_.begin(), clients_.end(), client) != clients_.end()) Deliver(client, code, param);
}

void TZelThemeManager::SetThemeHue(int delta) {
    // A delta of 0 returns at once: nothing is stored and nothing is broadcast.
    if (!current_ || delta == 0) return;
    if (current_->DeltaHue != delta) {
        current_->DeltaHue = delta;
        current_->Rebuild();
    }
    // The broadcast (lParam 1) happens even when nothing changed. For example, setting 30 twice
    // rebuilds once but broadcasts twice.
    BroadcastThemeChange(zelchange::ColorsChanged, 1);
}

void TZelThemeManager::SetThemeBrightness(int delta) {
    // Same rules as SetThemeHue: 0 does nothing, and a rebuild happens only on a real change.
    if (!current_ || delta == 0) return;
    if (current_->DeltaBrightness != delta) {
        current_->DeltaBrightness = delta;
        current_->Rebuild();
    }
    BroadcastThemeChange(zelchange::ColorsChanged, 1);
}

void TZelThemeManager::SetThemeHueBrightness(int hue, int brightness) {
    // Returns only when both values are 0. For example, (0, 20) stores hue 0 and brightness 20,
    // then rebuilds if either value differs.
    if (!current_ || (hue == 0 && brightness == 0)) return;
    if (current_->DeltaHue != hue || current_->DeltaBrightness != brightness) {
        current_->DeltaHue = hue;
        current_->DeltaBrightness = brightness;
        current_->Rebuild();
    }
    BroadcastThemeChange(zelchange::ColorsChanged, 1);
}

void TZelThemeManager::ListenToPlatform() {
    // There is nothing to do without a backend or while the listener is still a live window. A
    // listener whose window has gone is made again.
    if (!plat::hasBackend() || (listener_ && plat::isWindow(listener_))) return;
    // The manager owns the procedure object, which must live as long as the window calling back
    // into this manager.
    listenerProc_ = std::make_unique<plat::FunctionWindowProc>(
        [this](plat::HWnd hwnd, plat::Msg msg, plat::WParam wParam, plat::LParam lParam) -> plat::LResult {
            // This platform has no visual styles to look at again when they change.
            if (msg == plat::msg::ThemeChanged || msg == plat::msg::SysColorChange || msg == plat::msg::DisplayChange)
                BroadcastThemeChange(zelchange::ColorsChanged, 0);
            // Every message, including the three handled above, still goes on to default
            // processing.
            return plat::defWindowProc(hwnd, msg, wParam, lParam);
        });
    plat::CreateParams params;
    // A top-level popup that this code never shows; it exists only to receive the platform's
    // notifications.
    params.style = plat::ws::Popup;
    params.proc = listenerProc_.get();
    listener_ = plat::createWindow(params);
}

void TZelThemeManager::RegisterParentPainter(const std::string& className, TZelParentPainter painter) {
    // Painters are appended. When two share a class name, the search below keeps the last one
    // registered.
    painters_.emplace_back(className, std::move(painter));
}

bool TZelThemeManager::CopyingBackgroundOf(const TControl& control) const {
    // paintingCopies_ holds the controls whose background is being painted right now, innermost
    // last.
    return std::find(paintingCopies_.begin(), paintingCopies_.end(), &control) != paintingCopies_.end();
}

void TZelThemeManager::DrawParentBackground(TControl& control, plat::Dc& dc) {
    TWinControl* parent = control.Parent();
    // An orphan control, or one with no width or height, has nothing behind it to paint.
    if (!parent || control.Width() <= 0 || control.Height() <= 0) return;
    // Re-entry guard: if painting the parent asks this same control for its background again, the
    // nested call returns at once.
    if (CopyingBackgroundOf(control)) return;
    plat::DcStateSaver saved(dc);
    const plat::Point origin = dc.origin();
    // Moves the origin by the control's position so parent coordinates land in control
    // coordinates. For example, a control at (10, 20) with origin (0, 0) gets (-10, -20), and
    // parent point (10, 20) draws at (0, 0). The clip below uses the parent-coordinate bounds,
    // which the new origin maps onto the control's own area.
    dc.setOrigin({origin.x - control.Left(), origin.y - control.Top()});
    dc.intersectClipRect(control.BoundsRect());
    // The pop is done by CopyDone's destructor, so the entry is removed on every exit, an
    // exception from a painter included. The saver then restores origin and clip.
    paintingCopies_.push_back(&control);
    struct CopyDone {
        std::vector<TControl*>& list;
        ~CopyDone() { list.pop_back(); }
    } copyDone{paintingCopies_};

    // The most derived registered class of the parent that has a painter.
    const TZelParentPainter* painter = nullptr;
    // Walks from the parent's own class up through its ancestors. It stops at the first class with
    // a painter, so a painter for a derived class overrides one for its base.
    for (const TClassInfo* info = ClassInfoOf(*parent); info && !painter; info = info->Parent())
        for (const auto& [name, candidate] : painters_)
            if (name == info->Name()) painter = &candidate;

    const plat::Rect bounds = control.BoundsRect();
    // Bounds and ControlBounds both carry the control's rectangle in parent coordinates.
    if (painter) {
        TCanvas canvas;
        // The canvas draws into dc, so the painter works under the shifted origin and the clip set
        // above.
        TCanvasBinding binding(canvas, dc);
        (*painter)(canvas, TZelParentPaintInfo{bounds, bounds, &control, parent});
    } else {
        // The parent paints itself (background first) into the context, seen from its own origin.
        parent->PaintWindowTo(dc);
    }
}
