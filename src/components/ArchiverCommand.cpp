#include "components/ArchiverCommand.h"
#include <algorithm>
#include "platform/os/codepage.h"

AnsiString ArchivePassword() {
    static const AnsiString password = plat::cp1251(kArchivePasswordUtf8);
    return password;
}

// The argument line is split at blanks and tabs, quotes and backslashes taking part; the archiver
// reads a leading '-' or '@' and the wildcards as its own syntax; a NUL cuts an argument short, and
// a byte with no character in the code page turns into another name on its way to UTF-8.
static bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name.front() == '-' || name.front() == '@' ||
        name.find("..") != std::string_view::npos)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || std::string_view(" \"*?/\\:").find(c) != std::string_view::npos ||
               plat::utf16ToCp1251(plat::cp1251ToUtf16(byte), '\0') != c;
    });
}

void CheckEntryId(std::string_view id) {
    // The id becomes both an archiver argument and a file name in the program folder: it must name
    // exactly one member there, never a path elsewhere nor a pattern matching several members.
    if (!isPlainFileName(id))
        throw EArchiveEntryError(plat::cp1251("Недопустимый идентификатор статьи \"") + AnsiString(id) +
                                 plat::cp1251("\" в указателе архива"));
}

void CheckArchiveName(std::string_view name) {
    if (!isPlainFileName(name))
        throw EArchiveNameError(plat::cp1251("Недопустимое имя архива \"") + AnsiString(name) + "\"");
}

static AnsiString extractionArguments(std::string_view archiveName, std::string_view member) {
    CheckArchiveName(archiveName);
    return "e -y -p" + ArchivePassword() + " " + AnsiString(archiveName) + " " + AnsiString(member);
}

AnsiString IndexExtractionArguments(std::string_view archiveName) {
    return extractionArguments(archiveName, "0.txt");
}

AnsiString EntryExtractionArguments(std::string_view archiveName, std::string_view id) {
    CheckEntryId(id);
    return extractionArguments(archiveName, AnsiString(id) + ".txt");
}
