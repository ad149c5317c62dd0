// The packer's reading of a catalogue folder that a person wrote: either members whose Windows-1251
// text reads back as the source lines, or a refusal that names the folder's file.
// Input: index.txt's bytes, a NUL, the bytes of the one entry file 1.txt (UTF-8 as people write it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include "catalogue_source.h"
#include "platform/os/codepage.h"

namespace {

std::filesystem::path folder;

void write(const std::string& name, std::string_view content) {
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << content;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "packer_source.XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    write("index.txt", input.substr(0, split));
    write("1.txt", split == std::string_view::npos ? std::string_view() : input.substr(split + 1));
    try {
        for (const ArchiveMember& member : readArchiveSource(folder)) {
            // Every member is CR LF text that converts back without loss.
            if (member.content.empty() || !member.content.ends_with("\r\n")) std::abort();
            const std::string utf8 = plat::cp1251ToUtf8(member.content);
            if (plat::utf8ToCp1251(utf8) != member.content) std::abort();
        }
    } catch (const SourceError& e) {
        if (!std::string_view(e.what()).starts_with(folder.string())) std::abort();
    }
    return 0;
}
