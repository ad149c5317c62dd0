/*
 * Reads a catalogue folder, index.txt with a provider/description header and one "name id" line
 * per entry plus an id.txt file for each id, checks it, and returns archive members: "0.txt"
 * holding the index first, then one member per index line in order. Every file is split into
 * lines, each converted to Windows-1251 and ended with CRLF. Any problem throws SourceError that
 * starts with file:line or file:line:column.
 */
#include "catalogue_source.h"
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include "platform/os/codepage.h"

namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(file.string() + ": cannot read the file");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A trailing '\r' is dropped, so LF and CRLF files give the same lines; a final newline adds no
// empty line, and empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// "file:line: " or "file:line:column: ", as compilers name a place so that editors can go there.
std::string where(const std::filesystem::path& file, std::size_t line, std::size_t column = 0) {
    return file.string() + ":" + std::to_string(line) + ":" + (column ? std::to_string(column) + ":" : "") + " ";
}

// Bytes in a UTF-8 sequence, read from its lead byte: 0xD0 gives 2. A continuation byte or invalid
// lead counts as 1, so the scan always moves on.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

std::string codePointName(const std::string& utf8) {
    const std::u16string units = plat::utf8ToUtf16(utf8);
    char32_t cp = units.empty() ? 0 : units[0];
    // A surrogate pair is joined into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600.
    if (units.size() == 2) cp = 0x10000 + ((char32_t(units[0]) - 0xD800) << 10) + (char32_t(units[1]) - 0xDC00);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(cp));
    return code;
}

// The program's own code page table does the conversion; anything it cannot carry back unchanged
// (a character outside Windows-1251, broken UTF-8) would reach the user as '?', so it is an error
// that names the line and the character's place in it, counted from 1.
std::string lineToCp1251(const std::string& utf8, const std::filesystem::path& file, std::size_t lineNumber) {
    std::string out = plat::utf8ToCp1251(utf8);
    // Most lines convert whole; the character-by-character scan below runs only to name what
    // failed.
    if (plat::cp1251ToUtf8(out) == utf8) return out;
    std::size_t column = 1;
    // column counts characters, not bytes, so a two-byte letter moves it by one.
    for (std::size_t i = 0; i < utf8.size(); ++column) {
        const std::string piece = utf8.substr(i, sequenceLength(static_cast<unsigned char>(utf8[i])));
        if (plat::cp1251ToUtf8(plat::utf8ToCp1251(piece)) != piece) {
            const std::string at = where(file, lineNumber, column);
            // A piece that does not even survive a round trip through UTF-16 is broken UTF-8
            // rather than a character outside the code page.
            if (plat::utf16ToUtf8(plat::utf8ToUtf16(piece)) != piece) {
                char byte[8];
                std::snprintf(byte, sizeof byte, "0x%02X", unsigned(static_cast<unsigned char>(utf8[i])));
                throw SourceError(at + "invalid UTF-8 (byte " + byte + "); save the file as UTF-8");
            }
            throw SourceError(at + "the character \"" + piece + "\" (" + codePointName(piece) +
                              ") is not in Windows-1251");
        }
        i += piece.size();
    }
    // Reached only when every piece converts alone but the whole line does not.
    throw SourceError(where(file, lineNumber) + "cannot be converted to Windows-1251");
}

std::string toCp1251CrLf(const std::vector<std::string>& lines, const std::filesystem::path& file) {
    std::string text;
    // Lines are numbered from 1, and the last one gets its CRLF too.
    for (std::size_t i = 0; i < lines.size(); ++i) text += lineToCp1251(lines[i], file, i + 1) + "\r\n";
    return text;
}

bool isValidId(const std::string& id) {
    // A leading '-' would read as an archiver switch.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    // "0" is refused because "0.txt" is already the member holding the index.
    return !id.empty() && id != "0" && std::isalnum(static_cast<unsigned char>(id[0])) &&
           std::all_of(id.begin(), id.end(), allowed);
}

}  // namespace

std::vector<ArchiveMember> readArchiveSource(const std::filesystem::path& folder) {
    const auto indexFile = folder / "index.txt";
    const auto index = splitLines(readFile(indexFile));
    if (index.empty()) throw SourceError(indexFile.string() + ": empty, the header line is missing");
    if (std::count(index[0].begin(), index[0].end(), '/') != 1)
        throw SourceError(where(indexFile, 1) + "the header must be provider/description with one '/'");

    // The index's slot comes first but is filled only after every entry has passed, so entry
    // errors are reported before any in the index's own text.
    std::vector<ArchiveMember> members{{"0.txt", ""}};
    std::set<std::string> ids;
    for (std::size_t i = 1; i < index.size(); ++i) {
        const std::string& line = index[i];
        const auto blank = line.find(' ');
        // "Ann a1" passes; " a1", "Ann Lee a1" and a line with no blank fail here, and "Ann " gets
        // an empty id, which isValidId refuses.
        if (blank == 0 || blank == std::string::npos || line.find(' ', blank + 1) != std::string::npos)
            throw SourceError(where(indexFile, i + 1) + "expected \"name id\" with exactly one blank");
        const std::string id = line.substr(blank + 1);
        if (!isValidId(id))
            throw SourceError(where(indexFile, i + 1) +
                              "the id must be letters, digits, '-' or '_', begin with a letter or digit, "
                              "and not be \"0\"");
        if (!ids.insert(id).second) throw SourceError(where(indexFile, i + 1) + "duplicate id " + id);
        const auto entryFile = folder / (id + ".txt");
        if (!std::filesystem::exists(entryFile))
            throw SourceError(where(indexFile, i + 1) + "the entry file " + entryFile.filename().string() + " is missing");
        const auto entry = splitLines(readFile(entryFile));
        // An empty meaning would show as nothing at all in the program: surely a file left unwritten.
        if (entry.empty()) throw SourceError(entryFile.string() + ": empty, the meaning of the name is missing");
        members.push_back({id + ".txt", toCp1251CrLf(entry, entryFile)});
    }
    members[0].content = toCp1251CrLf(index, indexFile);
    return members;
}
