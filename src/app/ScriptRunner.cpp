/*
 * Reads a line-based script into commands and replays them as synthesised input on the headless
 * back end. ParseScript validates every command before any runs, so Run dereferences parsed
 * numbers and keys without checking. The back end calls Step whenever the program waits. Step
 * first continues a pending wait by advancing the back end's clock. Otherwise it runs commands
 * until one returns true, meaning it gave input or started a wait, so the program gets control to
 * process it. Output commands return false and the loop goes on. A ScriptError from any command is
 * written to err, marks the run failed and ends it.
 */
#include "app/ScriptRunner.h"
#include <charconv>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include "app/HelpFile.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/os/codepage.h"
#include "platform/window/keyboard.h"
#include "platform/window/messages.h"
#include "runtime/Dump.h"
#include "runtime/Application.h"
#include "runtime/Forms.h"
#include "skin/menus/zel_menu_dump.h"
#include "skin/themes/zel_theme_dump.h"

namespace narvil {
namespace {

using plat::input::Button;

// vk is the virtual key sent. ch is the character carried by the key-down, and the modifiers are
// held around it.
struct KeyStroke {
    int vk = 0;
    char ch = 0;  // the character the key types, 0 for none
    bool shift = false, ctrl = false, alt = false;
};

// Accepts only a whole decimal int: "12x", "", "+3" and out-of-range values give nullopt, while
// "-5" gives -5.
std::optional<int> ParseInt(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// The unsigned char cast keeps bytes above 127 out of tolower's undefined range.
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The chord is split on '+' and compared case-insensitively, and every part but the last must be a
// modifier. For example, "Ctrl+Shift+a" gives ctrl and shift with vk 'A' and ch 0; "shift+a" gives
// vk 'A' with ch 'A'; "f5" gives F1+4 with no character.
std::optional<KeyStroke> ParseKey(const std::string& chord) {
    static const std::map<std::string, std::pair<int, char>> named = {
        {"enter", {plat::vk::Return, '\r'}}, {"return", {plat::vk::Return, '\r'}},
        {"escape", {plat::vk::Escape, 0x1B}}, {"esc", {plat::vk::Escape, 0x1B}},
        {"tab", {plat::vk::Tab, '\t'}},        {"space", {plat::vk::Space, ' '}},
        {"backspace", {plat::vk::Back, 0x08}}, {"delete", {plat::vk::Delete, 0}},
        {"insert", {plat::vk::Insert, 0}},     {"home", {plat::vk::Home, 0}},
        {"end", {plat::vk::End, 0}},           {"pageup", {plat::vk::Prior, 0}},
        {"pagedown", {plat::vk::Next, 0}},     {"up", {plat::vk::Up, 0}},
        {"down", {plat::vk::Down, 0}},         {"left", {plat::vk::Left, 0}},
        {"right", {plat::vk::Right, 0}},
    };
    KeyStroke k;
    std::stringstream parts(chord);
    std::string part;
    std::vector<std::string> names;
    while (std::getline(parts, part, '+')) names.push_back(Lower(part));
    // This rejects "" and "+". It also guarantees that key[0] exists for the checks below.
    if (names.empty() || names.back().empty()) return std::nullopt;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        if (names[i] == "shift") k.shift = true;
        else if (names[i] == "ctrl" || names[i] == "control") k.ctrl = true;
        else if (names[i] == "alt") k.alt = true;
        else return std::nullopt;
    }
    const std::string& key = names.back();
    if (auto it = named.find(key); it != named.end()) {
        k.vk = it->second.first;
        k.ch = it->second.second;
    } else if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
        k.vk = std::toupper(static_cast<unsigned char>(key[0]));
        // Shift upper-cases a letter only, so "shift+1" still types '1'.
        k.ch = k.shift && std::isalpha(static_cast<unsigned char>(key[0])) ? char(k.vk) : key[0];
    } else if (auto f = key[0] == 'f' ? ParseInt(key.substr(1)) : std::nullopt; f && *f >= 1 && *f <= 12) {
        k.vk = plat::vk::F1 + *f - 1;
    } else {
        return std::nullopt;
    }
    if (k.ctrl) k.ch = 0;  // control chords type nothing the program reads
    return k;
}

ScriptError ErrorAt(int line, const std::string& what) {
    return ScriptError("script line " + std::to_string(line) + ": " + what);
}

// Checked at parse time so that Run can trust counts and numbers. click takes a component path,
// then optionally two ints as an offset inside it, or just x y. For example, "click 10 20" is read
// as x y because its first argument is numeric.
void CheckArgs(const ScriptCommand& c) {
    const auto& a = c.args;
    auto needInts = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i)
            if (!ParseInt(a[i])) throw ErrorAt(c.line, "'" + a[i] + "' is not a number in '" + c.verb + "'");
    };
    auto needCount = [&](std::size_t lo, std::size_t hi) {
        if (a.size() < lo || a.size() > hi) throw ErrorAt(c.line, "wrong number of arguments for '" + c.verb + "'");
    };
    if (c.verb == "wait") {
        needCount(1, 1);
        needInts(0, 1);
        // A negative wait would wrap when added to the unsigned clock in Run.
        if (*ParseInt(a[0]) < 0) throw ErrorAt(c.line, "negative time in 'wait'");
    } else if (c.verb == "click") {
        needCount(1, 3);
        if (a.size() == 1) return;  // a component path
        if (ParseInt(a[0])) {
            needCount(2, 2);
            needInts(0, 2);
        } else {
            needCount(3, 3);
            needInts(1, 2);
        }
    } else if (c.verb == "dblclick" || c.verb == "rclick" || c.verb == "press" || c.verb == "release" ||
               c.verb == "move") {
        needCount(2, 2);
        needInts(0, 2);
    } else if (c.verb == "key") {
        needCount(1, 1);
        if (!ParseKey(a[0])) throw ErrorAt(c.line, "unknown key '" + a[0] + "'");
    } else if (c.verb == "type") {
        needCount(1, 1);
        // A round trip through Windows-1251 that does not reproduce the text means some character
        // has no code in that page.
        if (plat::cp1251ToUtf8(plat::utf8ToCp1251(a[0])) != a[0])
            throw ErrorAt(c.line, "'" + a[0] + "' has characters outside Windows-1251");
    } else if (c.verb == "screenshot" || c.verb == "show" || c.verb == "hide") {
        needCount(1, 1);
    } else if (c.verb == "film") {
        // film takes either "off" or a period in ms with a prefix.
        needCount(1, 2);
        if (a.size() == 1) {
            if (a[0] != "off") throw ErrorAt(c.line, "'film' takes MS PREFIX, or off");
            return;
        }
        needInts(0, 1);
        if (*ParseInt(a[0]) <= 0) throw ErrorAt(c.line, "the period of 'film' must be above 0");
    } else if (c.verb == "dump" || c.verb == "quit") {
        needCount(0, 0);
    } else {
        throw ErrorAt(c.line, "unknown command '" + c.verb + "'");
    }
}

// The pointer moves first so that each press lands where it is. A times of 2 gives a double click
// as two press-release pairs at the same point.
void Click(Button b, plat::Point p, int times) {
    plat::input::mouseMove(p);
    for (int i = 0; i < times; ++i) {
        plat::input::mouseButton(b, true, p);
        plat::input::mouseButton(b, false, p);
    }
}

// Modifiers go down in the order ctrl, shift, alt and come up in reverse, so the key is seen with
// all of them held. Only the key-down carries the character.
void Press(const KeyStroke& k) {
    if (k.ctrl) plat::input::key(plat::vk::Control, true, 0);
    if (k.shift) plat::input::key(plat::vk::Shift, true, 0);
    if (k.alt) plat::input::key(plat::vk::Menu, true, 0);
    plat::input::key(k.vk, true, k.ch);
    plat::input::key(k.vk, false, 0);
    if (k.alt) plat::input::key(plat::vk::Menu, false, 0);
    if (k.shift) plat::input::key(plat::vk::Shift, false, 0);
    if (k.ctrl) plat::input::key(plat::vk::Control, false, 0);
}

// The screen point of a component path ("Form1.ZelListBox1"), at its centre or at an offset inside it.
plat::Point PointOfPath(const ScriptCommand& c) {
    const std::string& path = c.args[0];
    const auto dot = path.find('.');
    TComponent* root = FindGlobalComponent(path.substr(0, dot));
    // Without a dot the root itself is the target, for example a whole form. Otherwise everything
    // after the first dot is looked up as one name inside the root.
    TComponent* target = root && dot != std::string::npos ? root->FindComponent(path.substr(dot + 1)) : root;
    auto* control = dynamic_cast<TControl*>(target);
    if (!control) throw ErrorAt(c.line, "no control '" + path + "'");
    if (!control->Showing()) throw ErrorAt(c.line, "control '" + path + "' is not showing");
    plat::Point origin;
    // A child's Left and Top are in its parent's client coordinates, so they are converted to
    // screen. A parentless control's are used as they are.
    if (control->Parent()) {
        origin = control->Parent()->ClientToScreen({control->Left(), control->Top()});
    } else {
        origin = {control->Left(), control->Top()};
    }
    // With origin (100,50), "click Form1.X 5 7" hits (105,57). Without an offset, an 80 by 20
    // control is hit at its centre, (140,60).
    if (c.args.size() == 3) return {origin.x + *ParseInt(c.args[1]), origin.y + *ParseInt(c.args[2])};
    return {origin.x + control->Width() / 2, origin.y + control->Height() / 2};
}

}  // namespace

// Line numbers count every line, blank and comment ones included, so errors name the file's own
// line. The first invalid command throws, so nothing in the script runs.
std::vector<ScriptCommand> ParseScript(std::istream& in) {
    std::vector<ScriptCommand> commands;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // Stripping the CR lets CRLF scripts parse like LF ones.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::istringstream words(text);
        ScriptCommand c;
        c.line = line;
        // Blank lines, and lines whose first word starts with '#', are skipped.
        if (!(words >> c.verb) || c.verb[0] == '#') continue;
        if (c.verb == "screenshot" || c.verb == "type") {
            // A file name or a text may hold blanks: the rest of the line is the argument.
            std::string rest;
            // The blanks after the verb are skipped, while trailing blanks are kept. An empty rest
            // adds no argument, and CheckArgs then reports the wrong count.
            std::getline(words >> std::ws, rest);
            if (!rest.empty()) c.args.push_back(rest);
        } else {
            for (std::string w; words >> w;) c.args.push_back(w);
        }
        CheckArgs(c);
        commands.push_back(std::move(c));
    }
    return commands;
}

ScriptRunner::ScriptRunner(plat::HeadlessBackend& backend, std::vector<ScriptCommand> commands,
                           std::ostream& out, std::ostream& err)
    : backend_(backend), commands_(std::move(commands)), out_(out), err_(err) {
    InstallThemeDump();
}

// Returns true while a wait is pending, moving the clock to the sooner of the deadline and the
// wait's end. For example, "wait 500" at 1000 sets the end to 1500. A deadline of 1200 moves the
// clock to 1200. A later step with no deadline moves it to 1500. The step after that finds 1500
// reached, clears the wait and returns false, so commands resume.
bool ScriptRunner::AdvanceWait(std::optional<std::uint64_t> deadlineMs) {
    if (!waitUntil_) return false;
    const std::uint64_t now = backend_.nowMs();
    if (now >= *waitUntil_) {
        waitUntil_.reset();
        return false;
    }
    // Timers due before the end of the wait fire on their time.
    backend_.advanceClockTo(deadlineMs ? std::min(*deadlineMs, *waitUntil_) : *waitUntil_);
    return true;
}

bool ScriptRunner::Step(std::optional<std::uint64_t> deadlineMs) {
    if (done_) return false;
    // A pending wait takes the whole step, so no command runs until it ends.
    if (AdvanceWait(deadlineMs)) return true;
    while (next_ < commands_.size()) {
        const ScriptCommand& c = commands_[next_++];
        try {
            if (Run(c)) {
                // A just-started wait begins advancing the clock in this same step. After an input
                // command there is no wait, so this does nothing.
                AdvanceWait(deadlineMs);
                return true;
            }
        } catch (const ScriptError& e) {
            err_ << e.what() << std::endl;
            failed_ = true;
            done_ = true;
            return false;
        }
    }
    done_ = true;
    return false;
}

bool ScriptRunner::Run(const ScriptCommand& c) {
    const auto& a = c.args;
    auto point = [&]() -> plat::Point { return {*ParseInt(a[0]), *ParseInt(a[1])}; };
    if (c.verb == "wait") {
        // "wait 0" sets the end to now, so the wait clears on its first check and only yields one
        // step to the program.
        waitUntil_ = backend_.nowMs() + std::uint64_t(*ParseInt(a[0]));
        return true;
    }
    if (c.verb == "click") {
        // Two arguments are x y; one or three name a component path.
        Click(Button::Left, a.size() == 2 ? point() : PointOfPath(c), 1);
        return true;
    }
    if (c.verb == "dblclick") {
        Click(Button::Left, point(), 2);
        return true;
    }
    if (c.verb == "rclick") {
        Click(Button::Right, point(), 1);
        return true;
    }
    if (c.verb == "press" || c.verb == "release") {
        plat::input::mouseMove(point());
        // Only the left button can be held or let go, which leaves drags to move commands in
        // between.
        plat::input::mouseButton(Button::Left, c.verb == "press", point());
        return true;
    }
    if (c.verb == "move") {
        plat::input::mouseMove(point());
        return true;
    }
    if (c.verb == "key") {
        Press(*ParseKey(a[0]));
        return true;
    }
    if (c.verb == "type") {
        // Each Windows-1251 byte becomes its own keystroke, with shift taken from the character's
        // key and never ctrl or alt.
        for (const char ch : plat::utf8ToCp1251(a[0])) {
            const plat::KeyOfCharacter key = plat::keyOfCharacter(ch);
            Press({key.vk, ch, key.shift});
        }
        return true;
    }
    // Output order: windows, menu levels, one "help" line per recorded request (oldest first),
    // then the clipboard when it holds text. It returns false because the program needs no turn to
    // handle it.
    if (c.verb == "dump") {
        out_ << DumpWindows() << ZelDumpMenuLevels();
        for (const AnsiString& file : RecordedHelpRequests()) {
            DumpWriter help;
            help.Word("help");
            help.Text("file", file);
            out_ << help.Line() << "\n";
        }
        if (const std::optional<std::string>& text = backend_.clipboardText()) {
            DumpWriter clipboard;
            clipboard.Word("clipboard");
            clipboard.Text("text", plat::utf8ToCp1251(*text));
            out_ << clipboard.Line() << "\n";
        }
        out_.flush();
        return false;
    }
    if (c.verb == "screenshot") {
        if (!backend_.saveScreenshot(a[0])) throw ErrorAt(c.line, "cannot write '" + a[0] + "'");
        return false;
    }
    if (c.verb == "film") {
        // The failure flag is read before filmScreen changes the setting. An error in writing the
        // earlier film is therefore reported here, after the new setting has already been applied.
        const bool failed = backend_.filmFailed();
        if (a.size() == 1)
            backend_.filmScreen(0, {});
        else
            backend_.filmScreen(std::uint32_t(*ParseInt(a[0])), a[1]);
        if (failed) throw ErrorAt(c.line, "cannot write the frames of the film before");
        return false;
    }
    if (c.verb == "show" || c.verb == "hide") {
        auto* form = dynamic_cast<TCustomForm*>(FindGlobalComponent(a[0]));
        if (!form) throw ErrorAt(c.line, "no window '" + a[0] + "'");
        // Returns true so the program gets a turn to act on the change of visibility.
        form->SetVisible(c.verb == "show");
        return true;
    }
    // quit
    done_ = true;
    Application->Terminate();
    return true;
}

}  // namespace narvil
