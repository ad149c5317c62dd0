// File operations over lists of paths, and the desktop trash. Nothing here ever asks the user or
// shows progress: the confirmation and display flags only mean "silently", which is all this
// platform offers.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/os/shell.h"
#include "platform/os/wildcard.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

// Maps the errno held by a filesystem error code to fileerr codes; 0 stays 0 so callers can test
// the result as success, and any unlisted errno becomes Failed.
int errorOf(const std::error_code& ec) {
    switch (ec.value()) {
        case 0: return 0;
        case ENOENT: return fileerr::FileNotFound;
        case ENOTDIR: return fileerr::PathNotFound;
        case EACCES: case EPERM: case EROFS: case EBUSY: return fileerr::AccessDenied;
        case EEXIST: case ENOTEMPTY: return fileerr::AlreadyExists;
        case ENOSPC: case EDQUOT: return fileerr::DiskFull;
        case EINVAL: return fileerr::InvalidParameter;
        default: return fileerr::Failed;
    }
}

bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));  // a dangling link is there too
}

// The items of a NUL-separated list ended by an empty item (double NUL) or by the end.
std::vector<std::string> pathList(std::string_view list) {
    std::vector<std::string> items;
    while (!list.empty()) {
        std::size_t nul = list.find('\0');
        std::string_view item = list.substr(0, nul);
        // Example: "a\0b\0\0c" gives a and b; the empty item between the two NULs ends the list
        // before c.
        if (item.empty()) break;
        items.emplace_back(item);
        // A list without a final NUL still yields its last item.
        if (nul == std::string_view::npos) break;
        list.remove_prefix(nul + 1);
    }
    return items;
}

// A Windows-1251 path as an absolute native one (relative to the current folder), without a
// trailing separator.
fs::path resolve(const std::string& path1251) {
    std::string native = toNativePath(path1251);
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    std::error_code ec;
    fs::path p = fs::absolute(native, ec);
    // If the absolute form cannot be built, the path is used as given, not normalized.
    return ec ? fs::path(native) : p.lexically_normal();
}

bool hasWildcard(const fs::path& p) {
    // Only the last component is tested, since wildcards are honoured there alone.
    return p.filename().string().find_first_of("*?") != std::string::npos;
}

// Expands the sources (wildcards in the last component) into existing paths; any missing source
// fails the whole operation before anything is touched.
int expandSources(const std::vector<std::string>& items, unsigned flags, std::vector<fs::path>& out) {
    for (const auto& item : items) {
        fs::path p = resolve(item);
        if (!hasWildcard(p)) {
            // Tells a missing file in an existing folder apart from a missing folder.
            if (!present(p)) return present(p.parent_path()) ? fileerr::FileNotFound : fileerr::PathNotFound;
            out.push_back(p);
            continue;
        }
        // The mask and each entry name are compared in Windows-1251, the form the caller wrote the
        // mask in.
        const std::string mask = fromNativePath(p.filename().string());
        std::error_code ec;
        fs::directory_iterator it(p.parent_path(), ec);
        if (ec) return fileerr::PathNotFound;
        std::size_t before = out.size();
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (!matchesMask(fromNativePath(it->path().filename().string()), mask)) continue;
            std::error_code typeEc;
            // If the type cannot be read, is_directory reports false and the entry is kept.
            if ((flags & fof::FilesOnly) && it->is_directory(typeEc)) continue;
            out.push_back(it->path());
        }
        if (ec) return errorOf(ec);
        // A mask that matches nothing fails the operation, as a missing plain name does.
        if (out.size() == before) return fileerr::FileNotFound;
    }
    return 0;
}

// "name (2).ext", "name (3).ext", ... beside `p`, the first that is free.
fs::path freeNameBeside(const fs::path& p) {
    // Example: for report.txt the candidates are report (2).txt, report (3).txt and so on; the
    // loop ends only at a free name.
    for (int n = 2;; ++n) {
        fs::path candidate = p.parent_path() / (p.stem().string() + " (" + std::to_string(n) + ")" +
                                                p.extension().string());
        if (!present(candidate)) return candidate;
    }
}

bool isInside(const fs::path& inner, const fs::path& outer) {
    // Example: outer /a/b and inner /a/b/c agree on all of outer's parts, so it is inside; /a/bc
    // is not, since parts are compared whole. Equal paths count as inside.
    auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return o == outer.end();
}

int copyTree(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // copy_symlinks copies links as links instead of following them; files already at the target
    // are overwritten.
    fs::copy(from, to,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks,
             ec);
    return errorOf(ec);
}

int transfer(FileOp op, const fs::path& from, fs::path to, unsigned flags) {
    // Without RenameOnCollision an existing target is overwritten by a copy, or left to rename's
    // own rules on a move.
    if (present(to) && (flags & fof::RenameOnCollision)) to = freeNameBeside(to);
    if (isInside(to, from)) return fileerr::InvalidParameter;  // onto itself or into itself
    if (op == FileOp::Copy) return copyTree(from, to);
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return 0;
    // Other rename errors end the move with the source untouched.
    if (ec.value() != EXDEV && ec.value() != ENOTEMPTY && ec.value() != EEXIST) return errorOf(ec);
    // Another file system, or a folder merged into an existing one: copy, then remove the source.
    if (int err = copyTree(from, to)) return err;
    // The source is removed only after a complete copy; an error here leaves both copies in place.
    fs::remove_all(from, ec);
    return errorOf(ec);
}

int copyOrMove(FileOp op, const std::vector<std::string>& fromItems, const std::vector<std::string>& toItems,
               unsigned flags) {
    if (toItems.empty()) return fileerr::InvalidParameter;
    std::vector<fs::path> sources;
    if (int err = expandSources(fromItems, flags, sources)) return err;

    // Pairs each source with its own destination only when no wildcard changed the count;
    // otherwise every source goes to the first destination.
    if ((flags & fof::MultiDestFiles) && toItems.size() == fromItems.size() && sources.size() == fromItems.size()) {
        for (std::size_t i = 0; i < sources.size(); ++i)
            if (int err = transfer(op, sources[i], resolve(toItems[i]), flags)) return err;
        return 0;
    }
    const fs::path dest = resolve(toItems.front());
    std::error_code ec;
    // Several sources, a wildcard or an existing folder make the destination a folder, so each
    // source lands inside it under its own name; otherwise the one source takes the destination
    // name.
    const bool intoFolder = sources.size() > 1 || hasWildcard(resolve(fromItems.front())) || fs::is_directory(dest, ec);
    if (intoFolder) {
        // Created first, so a folder that did not exist yet can still receive the items.
        fs::create_directories(dest, ec);
        if (ec) return errorOf(ec);
    }
    // The first failure stops the loop; items already transferred stay where they went.
    for (const auto& src : sources)
        if (int err = transfer(op, src, intoFolder ? dest / src.filename() : dest, flags)) return err;
    return 0;
}

int removeAll(const std::vector<std::string>& items, unsigned flags) {
    std::vector<fs::path> targets;
    if (int err = expandSources(items, flags, targets)) return err;
    for (const auto& t : targets) {
        if (flags & fof::AllowUndo) {
            // A failed trash move reports AccessDenied whatever its cause, and stops the remaining
            // items.
            if (!moveToTrash(t.string())) return fileerr::AccessDenied;
            continue;
        }
        std::error_code ec;
        fs::remove_all(t, ec);
        if (ec) return errorOf(ec);
    }
    return 0;
}

int renameOne(const std::vector<std::string>& fromItems, const std::vector<std::string>& toItems) {
    if (toItems.empty()) return fileerr::InvalidParameter;
    // Only the first item of each list is used.
    const fs::path from = resolve(fromItems.front()), to = resolve(toItems.front());
    if (hasWildcard(from) || hasWildcard(to)) return fileerr::InvalidParameter;
    if (!present(from)) return present(from.parent_path()) ? fileerr::FileNotFound : fileerr::PathNotFound;
    // Renaming a path to itself is let through to rename, which leaves it as it is.
    if (present(to) && to != from) return fileerr::AlreadyExists;
    std::error_code ec;
    fs::rename(from, to, ec);
    return errorOf(ec);
}

}  // namespace

int fileOperation(FileOp op, std::string_view from, std::string_view to, unsigned flags, bool* aborted) {
    if (aborted) *aborted = false;  // nobody is ever asked, so nothing is ever stopped
    const std::vector<std::string> fromItems = pathList(from);
    // An empty source list succeeds at once, whatever the operation.
    if (fromItems.empty()) return 0;
    switch (op) {
        case FileOp::Delete: return removeAll(fromItems, flags);
        case FileOp::Copy:
        case FileOp::Move: return copyOrMove(op, fromItems, pathList(to), flags);
        case FileOp::Rename: return renameOne(fromItems, pathList(to));
    }
    // Reached only for an op value outside the enumeration.
    return fileerr::InvalidParameter;
}

// --- Trash (the freedesktop layout: files/ holds the items, info/ one .trashinfo per item) ---

namespace {

std::optional<fs::path> homeTrash() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME is used instead.
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / "Trash";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/Trash";
    return std::nullopt;
}

std::string percentEncoded(const std::string& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        // Example: "/tmp/a b" becomes "/tmp/a%20b"; every byte outside the kept set, each byte of
        // a multi-byte name included, becomes %XX.
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string localTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // Local time to the second, with no zone suffix.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        // A signal before any byte is written is retried; a write of 0 bytes counts as failure so
        // the loop cannot spin.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

bool moveToTrash(const std::string& nativePath) {
    std::error_code ec;
    const fs::path item = fs::absolute(nativePath, ec).lexically_normal();
    if (ec || !present(item) || !item.has_filename()) return false;
    const std::optional<fs::path> trash = homeTrash();
    if (!trash) return false;
    const fs::path files = *trash / "files", info = *trash / "info";
    // Each of the three trash folders is then made with mode 0700, and one that already exists is
    // accepted as it is.
    fs::create_directories(trash->parent_path(), ec);
    for (const fs::path& folder : {*trash, files, info})
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;

    const std::string record = "[Trash Info]\nPath=" + percentEncoded(item.string()) +
                               "\nDeletionDate=" + localTimeStamp() + "\n";
    // Example: for notes.txt the names tried are notes.txt, then notes.2.txt, notes.3.txt and so
    // on, for at most 9999 tries.
    const std::string stem = item.stem().string(), ext = item.extension().string();
    for (int n = 1; n < 10000; ++n) {
        const std::string name = n == 1 ? item.filename().string() : stem + "." + std::to_string(n) + ext;
        const fs::path infoFile = info / (name + ".trashinfo"), target = files / name;
        // The info file is created exclusively first: it reserves the name against other trashers.
        int fd = open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        bool written = writeAll(fd, record);
        close(fd);
        // A name free in info/ may still be taken in files/; the reservation is dropped and the
        // next number tried.
        if (!written || present(target)) {
            unlink(infoFile.c_str());
            if (!written) return false;
            continue;
        }
        fs::rename(item, target, ec);
        if (!ec) return true;
        // Only a move across file systems falls back to copying; any other rename error gives up
        // and frees the reserved name.
        if (ec.value() != EXDEV || copyTree(item, target) != 0) {
            if (ec.value() == EXDEV) fs::remove_all(target, ec);  // a partial copy
            unlink(infoFile.c_str());
            return false;
        }
        // Another file system: the trash holds a full copy now; a source that cannot be removed
        // completely stays where it is (the copy keeps everything).
        fs::remove_all(item, ec);
        // Reports failure when the source could not be fully removed, though the trash already
        // holds the copy and its record.
        return !ec;
    }
    return false;
}

}  // namespace plat
