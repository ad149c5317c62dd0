// The text parser of stored window descriptions. Input: description text (UTF-8). A syntax error
// is the parser's EReadError; anything else that goes wrong is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include "runtime/FormReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ParseDescription(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EReadError&) {
    }
    return 0;
}
