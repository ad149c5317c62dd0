/*
 * File work for one remembered file and for shell-style batch operations. FileOperation turns the
 * options set into platform flags and hands NUL-ended path lists to plat::fileOperation. The
 * attribute, size, stamp and type queries read the file set through SetFileName and map POSIX
 * modes and times to the component's attribute set and local-time text. With no name set, they
 * return empty values.
 */
#include "components/OrvFileCtrl.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <cstdio>
#include <ctime>
#include "platform/os/shell.h"
#include "platform/os/codepage.h"
#include "runtime/ClassRegistry.h"

namespace {

// Indexed by the ordinal of TOrvFileOpFlag, so each entry must stay at the position of the flag
// named beside it; ShellFlags walks it by index.
constexpr unsigned kShellFlagOf[] = {
    plat::fof::FilesOnly,          // ffFilesOnly
    plat::fof::NoConfirmation,     // ffNoActionConfirm
    plat::fof::NoConfirmMkdir,     // ffNoMKDIRConfirm
    plat::fof::RenameOnCollision,  // ffRenameFileOnCollision
    plat::fof::NoErrorUi,          // ffShowNoErrors
    plat::fof::Silent,             // ffShowNoProgress
    plat::fof::SimpleProgress,     // ffSimpleProgress
    plat::fof::AllowUndo,          // ffUseRecycleBin
};

// Copy, rename and move map one to one; delete, and any value outside the enumerators, falls
// through to the platform delete.
plat::FileOp platformOperation(TOrvFileOperation kind) {
    switch (kind) {
        case TOrvFileOperation::foCopy: return plat::FileOp::Copy;
        case TOrvFileOperation::foRename: return plat::FileOp::Rename;
        case TOrvFileOperation::foMove: return plat::FileOp::Move;
        case TOrvFileOperation::foDelete: break;
    }
    return plat::FileOp::Delete;
}

// A single path becomes a one-item list ended by a double NUL (an empty destination is the current
// folder). A relative path is left for the platform to resolve against the current folder as it
// is, since the current folder may be one that Windows-1251 cannot spell.
AnsiString asPathList(const AnsiString& path) {
    // A path that already holds a NUL is taken as a finished list and passed through untouched;
    // otherwise "a.txt" becomes "a.txt" followed by two NULs.
    if (path.find('\0') != AnsiString::npos) return path;
    return (path.empty() ? AnsiString(".") : path) + '\0' + '\0';
}

// Uses lstat, so a link is described itself rather than its target; an empty name fails without a
// system call.
bool statFile(const AnsiString& fileName, struct stat& st) {
    return !fileName.empty() && ::lstat(plat::toNativePath(fileName).c_str(), &st) == 0;
}

AnsiString formatLocal(std::time_t t) {
    std::tm local{};
    // Gives empty text when the time cannot be broken down; the result reads day.month.year
    // hours:minutes:seconds, the form parseLocal takes back.
    if (!localtime_r(&t, &local)) return "";
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}

bool parseLocal(const AnsiString& text, std::time_t& t) {
    std::tm local{};
    char tail = 0;
    // Exactly six numbers must match: any trailing character is caught by %c, which makes the
    // count seven and refuses the text.
    if (std::sscanf(text.c_str(), "%d.%d.%d %d:%d:%d%c", &local.tm_mday, &local.tm_mon, &local.tm_year,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &tail) != 6)
        return false;
    // tm counts months from 0 and years from 1900, so month 12 becomes 11; isdst -1 lets mktime
    // decide daylight saving itself.
    local.tm_mon -= 1;
    local.tm_year -= 1900;
    local.tm_isdst = -1;
    t = std::mktime(&local);
    return t != std::time_t(-1);
}

}  // namespace

TOrvFileCtrl::TOrvFileCtrl(TComponent* owner) : TComponent(owner) {}

unsigned TOrvFileCtrl::ShellFlags() const {
    unsigned flags = 0;
    for (unsigned i = 0; i < std::size(kShellFlagOf); ++i)
        if (options_.Contains(TOrvFileOpFlag(i))) flags |= kShellFlagOf[i];
    return flags;
}

// An empty source does nothing and reports failure; for a delete, the source list also stands as
// the destination. Success needs both a zero result and no abort from the platform.
bool TOrvFileCtrl::FileOperation(const AnsiString& source, const AnsiString& destination, TOrvFileOperation kind) {
    if (source.empty()) return false;
    const AnsiString from = asPathList(source);
    const AnsiString to = kind == TOrvFileOperation::foDelete ? from : asPathList(destination);
    bool aborted = false;
    return plat::fileOperation(platformOperation(kind), from, to, ShellFlags(), &aborted) == 0 && !aborted;
}

bool TOrvFileCtrl::DeleteFiles(const AnsiString& path) {
    return FileOperation(path, "", TOrvFileOperation::foDelete);
}

// The name is stored as a full path, and only when the file exists (a dangling link counts);
// otherwise the previous name stays.
void TOrvFileCtrl::SetFileName(const AnsiString& fileName) {
    struct stat st {};
    const AnsiString full = ExpandFileName(fileName);
    if (statFile(full, st)) fileName_ = full;
}

TOrvFileAttributes TOrvFileCtrl::Attributes() const {
    TOrvFileAttributes attributes;
    struct stat st {};
    // A file that cannot be stat'ed has no attributes. Read-only means the owner write bit is
    // clear and hidden means a leading dot; anything that is neither a directory nor a regular
    // file, links included, counts as a system file.
    if (!statFile(fileName_, st)) return attributes;
    if (!(st.st_mode & S_IWUSR)) attributes.Include(TOrvFileAttribute::faReadOnly);
    if (ExtractFileName(fileName_).starts_with('.')) attributes.Include(TOrvFileAttribute::faHidden);
    if (S_ISDIR(st.st_mode)) attributes.Include(TOrvFileAttribute::faDirectory);
    else if (!S_ISREG(st.st_mode)) attributes.Include(TOrvFileAttribute::faSysFile);
    return attributes;
}

void TOrvFileCtrl::SetAttributes(TOrvFileAttributes attributes) {
    struct stat st {};
    if (!statFile(fileName_, st)) return;
    // Read-only clears the write bit for owner, group and others; leaving it off sets only the
    // owner's bit back. The type bits are masked off before chmod.
    const mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
    const mode_t mode = attributes.Contains(TOrvFileAttribute::faReadOnly) ? st.st_mode & ~writeBits
                                                                           : st.st_mode | S_IWUSR;
    ::chmod(plat::toNativePath(fileName_).c_str(), mode & 07777);
}

std::int64_t TOrvFileCtrl::FileSize() const {
    struct stat st {};
    // Unlike the other queries, this one follows links; a missing file, a directory or any other
    // non-regular file reports 0.
    if (fileName_.empty() || ::stat(plat::toNativePath(fileName_).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return st.st_size;
}

AnsiString TOrvFileCtrl::FileStamp(TOrvFileStamp which) const {
    if (fileName_.empty()) return "";
    struct statx sx {};
    // A failed call or an empty name gives empty text; the link itself is read, not its target.
    if (::statx(AT_FDCWD, plat::toNativePath(fileName_).c_str(), AT_SYMLINK_NOFOLLOW,
                STATX_BTIME | STATX_ATIME | STATX_MTIME, &sx) != 0)
        return "";
    switch (which) {
        case TOrvFileStamp::Create:
            // File systems without a birth time: the last write is the closest fact.
            return formatLocal((sx.stx_mask & STATX_BTIME) ? sx.stx_btime.tv_sec : sx.stx_mtime.tv_sec);
        case TOrvFileStamp::Access: return formatLocal(sx.stx_atime.tv_sec);
        case TOrvFileStamp::Write: break;
    }
    return formatLocal(sx.stx_mtime.tv_sec);
}

void TOrvFileCtrl::SetFileStamp(TOrvFileStamp which, const AnsiString& stamp) {
    std::time_t t = 0;
    // The birth time cannot be set; an empty name or text that parseLocal refuses also changes
    // nothing.
    if (which == TOrvFileStamp::Create || fileName_.empty() || !parseLocal(stamp, t)) return;
    // UTIME_OMIT keeps the time that is not named: Access fills slot 0 and Write fills slot 1,
    // always in whole seconds.
    timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
    times[which == TOrvFileStamp::Access ? 0 : 1] = {t, 0};
    ::utimensat(AT_FDCWD, plat::toNativePath(fileName_).c_str(), times, AT_SYMLINK_NOFOLLOW);
}

AnsiString TOrvFileCtrl::FileType() const {
    const AnsiString name = ExtractFileName(fileName_);
    const std::size_t dot = name.rfind('.');
    // "report.txt" gives "TXT-Files", and a name with no dot or ending in one gives "Files". A
    // leading dot counts, so ".profile" gives "PROFILE-Files".
    if (dot == AnsiString::npos || dot + 1 == name.size()) return "Files";
    AnsiString extension = name.substr(dot + 1);
    for (char& c : extension) c = plat::upperCp1251(c);
    return extension + "-Files";
}

// The && registers the class only after the flag names have been registered successfully.
static const bool registered =
    RegisterEnum<TOrvFileOpFlag>({{"ffFilesOnly", TOrvFileOpFlag::ffFilesOnly},
                                  {"ffNoActionConfirm", TOrvFileOpFlag::ffNoActionConfirm},
                                  {"ffNoMKDIRConfirm", TOrvFileOpFlag::ffNoMKDIRConfirm},
                                  {"ffRenameFileOnCollision", TOrvFileOpFlag::ffRenameFileOnCollision},
                                  {"ffShowNoErrors", TOrvFileOpFlag::ffShowNoErrors},
                                  {"ffShowNoProgress", TOrvFileOpFlag::ffShowNoProgress},
                                  {"ffSimpleProgress", TOrvFileOpFlag::ffSimpleProgress},
                                  {"ffUseRecycleBin", TOrvFileOpFlag::ffUseRecycleBin}}) &&
    RegisterClass<TOrvFileCtrl>("TOrvFileCtrl", "TComponent")
        .Property("Options", &TOrvFileCtrl::SetOptions)
        .Property("FileName", &TOrvFileCtrl::SetFileName)
        .Done();
