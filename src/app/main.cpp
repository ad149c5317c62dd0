// Нарвиль: on the X display, or with --headless on a virtual screen driven by a script.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include "app/HelpFile.h"
#include "app/Program.h"
#include "app/ScriptRunner.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/os/codepage.h"
#include "platform/platform.h"
#include "runtime/Application.h"
#include "runtime/Forms.h"

namespace {

// Printed to standard output for --help, which then exits with 0 before any platform is started.
constexpr const char* kUsage =
    "Usage: narvil                                        run on the X display ($DISPLAY)\n"
    "       narvil --headless [--screen WxH] [--script FILE|-]\n"
    "\n"
    "Нарвиль, a reference of personal names: pick a name to read its meaning.\n"
    "\n"
    "  --headless       run on a virtual screen in memory instead of the X display\n"
    "  --screen WxH     size of the virtual screen (default 1024x768)\n"
    "  --script FILE    run the commands of FILE (- for standard input) on the virtual screen\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "The script commands and the dump format are described in the README.\n";

// Follows every argument error on standard error, after the error itself.
constexpr const char* kTryHelp = "Try 'narvil --help' for more information.\n";

// Defaults to running; platform carries the headless switch and the screen size into
// initializePlatform.
struct Arguments {
    enum class Action { Run, Help, Version } action = Action::Run;
    plat::PlatformOptions platform;
    std::string script;  // empty: none
};

// Both sides must be whole numbers filling their part: "1024x768" passes, but "1024x768px" fails
// because only 3 of the 5 characters after the x are used. Non-numbers and overflow throw and are
// refused, and each side must lie in 64..8192.
bool ParseScreen(const std::string& text, plat::Size& size) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        std::size_t used = 0;
        size.cx = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        size.cy = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (const std::exception&) {
        return false;
    }
    return size.cx >= 64 && size.cy >= 64 && size.cx <= 8192 && size.cy <= 8192;
}

bool ParseArguments(int argc, char** argv, Arguments& args, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as the option's value and advances i; at the end of the line it
        // yields an empty string.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        // --help and --version win at once: arguments after them, even unknown ones, are not
        // looked at.
        if (a == "--help" || a == "-h") {
            args.action = Arguments::Action::Help;
            return true;
        } else if (a == "--version") {
            args.action = Arguments::Action::Version;
            return true;
        } else if (a == "--headless") {
            args.platform.headless = true;
        } else if (a == "--screen") {
            const std::string v = value();
            if (!ParseScreen(v, args.platform.screen)) {
                error = "bad screen size '" + v + "' (expected WxH, e.g. 1024x768)";
                return false;
            }
        } else if (a == "--script") {
            args.script = value();
            if (args.script.empty()) {
                error = "--script needs a file name (or - for standard input)";
                return false;
            }
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    // Checked after the loop, so --script and --headless may come in either order.
    if (!args.script.empty() && !args.platform.headless) {
        error = "--script needs --headless";
        return false;
    }
    return true;
}

// Whatever was raised, the person who started the program gets a message, not a silent end.
void ShowStartupError() {
    try {
        // Only called from inside a catch block, so the bare throw rethrows the exception being
        // handled and sorts it by kind; std::exception text is UTF-8 and is converted first.
        throw;
    } catch (const Exception& e) {
        Application->ShowException(e);
    } catch (const std::exception& e) {
        Application->ShowException(Exception(plat::utf8ToCp1251(e.what())));
    } catch (...) {
        Application->ShowException(Exception("Unknown error"));
    }
}

}  // namespace

// Exit codes: 0 for a normal run, help or version; 2 for bad arguments, an unreadable or invalid
// script, or a failed script; 1 when the platform cannot start or start-up raises.
int main(int argc, char** argv) {
    Arguments args;
    std::string error;
    if (!ParseArguments(argc, argv, args, error)) {
        std::cerr << "narvil: " << error << "\n" << kTryHelp;
        return 2;
    }
    if (args.action == Arguments::Action::Help) {
        std::cout << kUsage;
        return 0;
    }
    if (args.action == Arguments::Action::Version) {
        std::cout << "narvil " << NARVIL_VERSION << "\n";
        return 0;
    }

    // The script is read and checked whole before the program starts.
    std::vector<narvil::ScriptCommand> commands;
    if (!args.script.empty()) {
        std::ifstream file;
        // "-" reads the script from standard input, so no file is opened for it.
        if (args.script != "-") {
            file.open(args.script);
            if (!file) {
                std::cerr << "narvil: cannot open script '" << args.script << "'\n";
                return 2;
            }
        }
        try {
            commands = narvil::ParseScript(args.script == "-" ? std::cin : file);
        } catch (const narvil::ScriptError& e) {
            std::cerr << "narvil: " << e.what() << "\n";
            return 2;
        }
    }

    // The platform starts only after the arguments and script are accepted, so those errors need
    // no display.
    if (!plat::initializePlatform(args.platform, error)) {
        std::cerr << "narvil: " << error << "\n"
                  << "Start it on an X display, or with --headless for the virtual screen.\n";
        return 1;
    }

    std::unique_ptr<narvil::ScriptRunner> runner;
    if (args.platform.headless) {
        // The reference cast throws std::bad_cast unless initializePlatform installed the headless
        // backend for a headless run.
        auto& headless = dynamic_cast<plat::HeadlessBackend&>(plat::backend());
        runner = std::make_unique<narvil::ScriptRunner>(headless, std::move(commands), std::cout, std::cerr);
        narvil::SetHelpRequestsRecordedOnly(true);
        // The driver captures runner by reference; runner lives until main returns, past the
        // program run and the shutdown.
        headless.setDriver([&runner](std::optional<std::uint64_t> deadline) { return runner->Step(deadline); });
    }

    int exitCode = 0;
    try {
        narvil::RunProgram();
    } catch (...) {
        // Only start-up can get here; handlers report through the error display.
        ShowStartupError();
        exitCode = 1;
    }
    // A failed script gives 2 even when start-up also failed.
    if (runner && runner->Failed()) exitCode = 2;
    // The windows go while the platform they live on is still there.
    Application->DestroyComponents();
    plat::shutdownPlatform();
    return exitCode;
}
