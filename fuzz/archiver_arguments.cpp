// The archiver's argument lines. Input: the archive name, a line feed, the entry id (Windows-1251).
// Whatever the checks accept must reach the archiver as exactly the intended arguments: none read
// as a switch, a list file or a wildcard, none split in two, none naming a file outside the folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
#include "components/ArchiverCommand.h"
#include "platform/os/shell.h"
#include "property.h"

namespace {

template <class Check>
bool accepted(Check check, std::string_view text) {
    try {
        check(text);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// One file directly in the archiver's working folder, under the same name on both sides of the
// conversion to UTF-8.
void requirePlainFile(const std::string& argument) {
    Require(argument.front() != '-' && argument.front() != '@', "no switch, no list file");
    Require(argument.find_first_of("*?") == std::string::npos, "no wildcard");
    Require(argument.find('\0') == std::string::npos, "no NUL to cut the argument");
    const std::string native = plat::toNativePath(argument);
    Require(plat::fromNativePath(native) == argument, "the same name in UTF-8");
    const std::filesystem::path path(native);
    Require(!path.has_parent_path() && !path.has_root_path() && path.filename() == path && path != "." && path != "..",
            "a file of the folder itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view name = input.substr(0, newline);
    const std::string_view id = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

    const bool nameAccepted = accepted(CheckArchiveName, name);
    Require(accepted(IndexExtractionArguments, name) == nameAccepted, "the index line checks the archive name");
    if (!nameAccepted || !accepted(CheckEntryId, id)) return 0;

    const AnsiString member = AnsiString(id) + ".txt";
    const std::vector<std::string> expected{"e", "-y", "-p" + ArchivePassword(), AnsiString(name), member};
    Require(plat::splitCommandLine(EntryExtractionArguments(name, id)) == expected, "the line parses back exactly");
    Require(plat::splitCommandLine(IndexExtractionArguments(name)).at(3) == name, "the index line names the archive");
    requirePlainFile(AnsiString(name));
    requirePlainFile(member);
    return 0;
}
