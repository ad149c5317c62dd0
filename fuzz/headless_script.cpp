// The headless script parser: every line checked before anything runs. Input: script text. A bad
// command is the parser's ScriptError; anything else that goes wrong is a finding.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include "app/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        narvil::ParseScript(in);
    } catch (const narvil::ScriptError&) {
    }
    return 0;
}
