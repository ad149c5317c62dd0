// One member of a data archive, fetched as the catalogue always fetches it: the archiver extracts it
// under its bare name into the program folder, the file's lines are read, and the file is deleted.
#pragma once
#include "components/OrvFileCtrl.h"
#include "components/OrvStarter.h"
#include "runtime/Strings.h"

// The archiver itself could not be started, so no archive can be read. Its message is the one of
// the file that did not come out.
class EArchiverStartError : public EFOpenError { using EFOpenError::EFOpenError; };

class ArchiveMemberReader {
public:
    // Points the starter at "Rar.exe" in `folder` (a path ending in a path delimiter) and runs it there;
    // while it runs, windows are painted and all other input waits.
    ArchiveMemberReader(TOrvStarter& archiver, TOrvFileCtrl& files, const AnsiString& folder);
    virtual ~ArchiveMemberReader() = default;

    const AnsiString& Folder() const { return folder_; }

    // Runs the archiver with `arguments`, which extract `member`, and loads the member's lines into
    // `lines`. Raises the file-open error when no file came out (EArchiverStartError when the
    // archiver did not even start). No file of the member's name is left in the folder afterwards.
    // Virtual, so that a measurement can leave the archiver out.
    virtual void Read(const AnsiString& arguments, const AnsiString& member, TStrings& lines);

private:
    TOrvStarter& archiver_;
    TOrvFileCtrl& files_;
    AnsiString folder_;
};
