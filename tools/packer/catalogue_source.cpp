#include "catalogue_source.h"
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include "platform/os/codepage.h"

namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The program's own code page table does the conversion; anything it cannot carry back unchanged
// (a character outside Windows-1251, broken UTF-8) would reach the user as '?', so it is an error.
std::string toCp1251(const std::string& utf8, const std::filesystem::path& file) {
    std::string out = plat::utf8ToCp1251(utf8);
    if (plat::cp1251ToUtf8(out) != utf8)
        throw SourceError(file.string() + ": character outside Windows-1251 or invalid UTF-8");
    return out;
}

std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

bool isValidId(const std::string& id) {
    // A leading '-' would read as an archiver switch.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return !id.empty() && id != "0" && std::isalnum(static_cast<unsigned char>(id[0])) &&
           std::all_of(id.begin(), id.end(), allowed);
}

std::string where(const std::filesystem::path& file, std::size_t line) {
    return file.string() + ":" + std::to_string(line) + ": ";
}

}  // namespace

std::vector<ArchiveMember> readArchiveSource(const std::filesystem::path& folder) {
    const auto indexFile = folder / "index.txt";
    const auto index = splitLines(readFile(indexFile));
    if (index.empty()) throw SourceError(indexFile.string() + ": empty, the header line is missing");
    if (std::count(index[0].begin(), index[0].end(), '/') != 1)
        throw SourceError(where(indexFile, 1) + "the header must be provider/description with one '/'");

    std::vector<ArchiveMember> members{{"0.txt", ""}};
    std::set<std::string> ids;
    for (std::size_t i = 1; i < index.size(); ++i) {
        const std::string& line = index[i];
        const auto blank = line.find(' ');
        if (blank == 0 || blank == std::string::npos || line.find(' ', blank + 1) != std::string::npos)
            throw SourceError(where(indexFile, i + 1) + "expected \"name id\" with exactly one blank");
        const std::string id = line.substr(blank + 1);
        if (!isValidId(id))
            throw SourceError(where(indexFile, i + 1) +
                              "the id must be letters, digits, '-' or '_', begin with a letter or digit, "
                              "and not be \"0\"");
        if (!ids.insert(id).second) throw SourceError(where(indexFile, i + 1) + "duplicate id " + id);
        const auto entryFile = folder / (id + ".txt");
        members.push_back({id + ".txt", toCp1251(joinCrLf(splitLines(readFile(entryFile))), entryFile)});
    }
    members[0].content = toCp1251(joinCrLf(index), indexFile);
    return members;
}
