// TOrvFileCtrl: copies, renames, moves and deletes files through the platform's file operation,
// silently or not as its options say, and reports facts about one file.
#pragma once
#include <cstdint>
#include "runtime/Classes.h"

enum class TOrvFileOpFlag {
    ffFilesOnly,
    ffNoActionConfirm,
    ffNoMKDIRConfirm,
    ffRenameFileOnCollision,
    ffShowNoErrors,
    ffShowNoProgress,
    ffSimpleProgress,
    ffUseRecycleBin,
};
using TOrvFileOpFlags = TSet<TOrvFileOpFlag>;

enum class TOrvFileOperation { foCopy, foRename, foMove, foDelete };

// What the file system can tell of a file in the terms of the classic attribute set: read-only is
// the missing owner write permission, hidden a name beginning with a dot, system anything that is
// neither a regular file nor a folder.
enum class TOrvFileAttribute { faReadOnly, faHidden, faSysFile, faDirectory };
using TOrvFileAttributes = TSet<TOrvFileAttribute>;

// Indexes of the stamp properties.
enum class TOrvFileStamp { Create, Access, Write };

class TOrvFileCtrl : public TComponent {
public:
    explicit TOrvFileCtrl(TComponent* owner);

    TOrvFileOpFlags Options() const { return options_; }
    void SetOptions(TOrvFileOpFlags options) { options_ = options; }
    // The platform's operation flags for Options.
    unsigned ShellFlags() const;

    // Paths are Windows-1251; a path without a NUL becomes a one-item list of its full path, a path
    // holding NULs is passed on as a list. True when the operation succeeded and was not aborted.
    bool FileOperation(const AnsiString& source, const AnsiString& destination, TOrvFileOperation kind);
    bool DeleteFiles(const AnsiString& path);

    const AnsiString& FileName() const { return fileName_; }
    // Stores the full path, and only when the file exists.
    void SetFileName(const AnsiString& fileName);
    TOrvFileAttributes Attributes() const;
    // Only read-only can be changed on this platform; the other members are ignored.
    void SetAttributes(TOrvFileAttributes attributes);
    std::int64_t FileSize() const;  // 0 when the file cannot be opened
    // Local time as "dd.mm.yyyy hh:nn:ss"; "" when unknown. The creation time cannot be set here.
    AnsiString FileStamp(TOrvFileStamp which) const;
    void SetFileStamp(TOrvFileStamp which, const AnsiString& stamp);
    // No type names exist on this platform: the upper-case extension and "-Files".
    AnsiString FileType() const;

private:
    TOrvFileOpFlags options_{TOrvFileOpFlag::ffFilesOnly, TOrvFileOpFlag::ffUseRecycleBin};
    AnsiString fileName_;
};
