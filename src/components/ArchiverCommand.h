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
// An archive's file name that would not reach the archiver as that one file of the program folder.
class EArchiveNameError : public Exception { using Exception::Exception; };

// The password in Windows-1251.
AnsiString ArchivePassword();

// Ids and archive names become both archiver arguments and file names, so both must be plain file
// names of the program folder. Refused: an empty name or "."; a blank, tab or other control
// character; a double quote; a folder separator, a drive colon or ".."; an archiver wildcard ('*',
// '?'); a byte that has no character in Windows-1251; a leading '-' (a switch) or '@' (a list file).
// Raises EArchiveEntryError. Every use of an id as a file name goes through this first.
void CheckEntryId(std::string_view id);
// Raises EArchiveNameError; an archive whose name fails has no place in the catalogue.
void CheckArchiveName(std::string_view name);

// "e -y -p<password> <archive> 0.txt", after CheckArchiveName(archiveName).
AnsiString IndexExtractionArguments(std::string_view archiveName);
// "e -y -p<password> <archive> <id>.txt", after CheckArchiveName(archiveName) and CheckEntryId(id).
AnsiString EntryExtractionArguments(std::string_view archiveName, std::string_view id);
