// The headless script mode: one command per line, run whenever the program waits for input.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {
class HeadlessBackend;
}

namespace narvil {

struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

// A script error; the text names the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole script, checking every command and its arguments before anything runs.
std::vector<ScriptCommand> ParseScript(std::istream& in);

// Drives the program on the headless back end: installed as the back end's driver, it runs the
// script's commands one input step at a time.
class ScriptRunner {
public:
    ScriptRunner(plat::HeadlessBackend& backend, std::vector<ScriptCommand> commands, std::ostream& out,
                 std::ostream& err);
    // The driver: false once the script is done (or failed), which ends the program.
    bool Step(std::optional<std::uint64_t> deadlineMs);
    bool Failed() const { return failed_; }

private:
    // Runs one command; true when the program must get control back (input was given or time passes).
    bool Run(const ScriptCommand& c);
    bool AdvanceWait(std::optional<std::uint64_t> deadlineMs);

    plat::HeadlessBackend& backend_;
    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    std::optional<std::uint64_t> waitUntil_;
    bool failed_ = false;
    bool done_ = false;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace narvil
