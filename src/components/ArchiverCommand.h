// The external archiver's two command lines: extracting one member of a data archive, under its
// bare name, into the archiver's working folder.
#pragma once
#include <string_view>
#include "runtime/SysUtils.h"

// The password of every data archive, as it is typed in this source (UTF-8); it is 10 single-byte
// Windows-1251 characters. The catalogue packer uses the same constant.
inline constexpr std::string_view kArchivePasswordUtf8 = "Нz7!ъq-4Ёш";

// An index line's id that could make the archiver or the program touch a file other than the
// entry's own member in the program folder.
class EArchiveEntryError : public Exception { using Exception::Exception; };

// The password in Windows-1251.
AnsiString ArchivePassword();

// Raises EArchiveEntryError for an id holding a folder separator, a drive colon, "..", or an
// archiver wildcard. Every use of an id as a file name goes through this first.
void CheckEntryId(std::string_view id);

// "e -y -p<password> <archive> 0.txt"
AnsiString IndexExtractionArguments(std::string_view archiveName);
// "e -y -p<password> <archive> <id>.txt", after CheckEntryId(id).
AnsiString EntryExtractionArguments(std::string_view archiveName, std::string_view id);
