// One member of a data archive, fetched as the catalogue always fetches it: the archiver extracts it
// under its bare name into its working folder, the file's lines are read, and the file is deleted.
#pragma once
#include <functional>
#include "app/ProgramFolders.h"
#include "components/OrvFileCtrl.h"
#include "components/OrvStarter.h"
#include "runtime/Strings.h"

// The archiver itself could not be started, so no archive can be read. Its message is the one of
// the file that did not come out.
class EArchiverStartError : public EFOpenError { using EFOpenError::EFOpenError; };

class ArchiveMemberReader {
public:
    // Runs "Rar.exe" of the folders' archiver folder; while it runs, windows are painted and all
    // other input waits.
    ArchiveMemberReader(TOrvStarter& archiver, TOrvFileCtrl& files, const narvil::ProgramFolders& folders);
    virtual ~ArchiveMemberReader() = default;

    const narvil::ProgramFolders& Folders() const { return folders_; }
    // The folder that holds archive `name`: the user's own folder when it has a file of that name,
    // otherwise the program's data folder. Native.
    std::string FolderOf(const AnsiString& name) const;

    // Runs the archiver with `arguments`, which extract `member` of archive `archive`, and loads the
    // member's lines into `lines`. Raises the file-open error when no file came out
    // (EArchiverStartError when the archiver did not even start, after telling OnStartFailure).
    // No file of the member's name is left in the working folder afterwards. Virtual, so that a
    // measurement can leave the archiver out.
    virtual void Read(const AnsiString& archive, const AnsiString& arguments, const AnsiString& member, TStrings& lines);

    // Told why the archiver could not be started, before the file-open error is raised.
    std::function<void(const Exception&)> OnStartFailure;

private:
    TOrvStarter& archiver_;
    TOrvFileCtrl& files_;
    narvil::ProgramFolders folders_;
};
