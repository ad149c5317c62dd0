#include "components/ArchiverCommand.h"
#include "platform/os/codepage.h"

AnsiString ArchivePassword() {
    static const AnsiString password = plat::cp1251(kArchivePasswordUtf8);
    return password;
}

void CheckEntryId(std::string_view id) {
    // The id becomes both an archiver argument and a file name in the program folder: it must name
    // exactly one member there, never a path elsewhere nor a pattern matching several members.
    const bool unsafe = id.find_first_of("\\/:*?") != std::string_view::npos ||
                        id.find("..") != std::string_view::npos;
    if (unsafe)
        throw EArchiveEntryError(plat::cp1251("Недопустимый идентификатор статьи \"") + AnsiString(id) +
                                 plat::cp1251("\" в указателе архива"));
}

static AnsiString extractionArguments(std::string_view archiveName, std::string_view member) {
    return "e -y -p" + ArchivePassword() + " " + AnsiString(archiveName) + " " + AnsiString(member);
}

AnsiString IndexExtractionArguments(std::string_view archiveName) {
    return extractionArguments(archiveName, "0.txt");
}

AnsiString EntryExtractionArguments(std::string_view archiveName, std::string_view id) {
    CheckEntryId(id);
    return extractionArguments(archiveName, AnsiString(id) + ".txt");
}
