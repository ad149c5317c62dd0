#include "app/ProgramFolders.h"
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include "platform/os/shell.h"

namespace fs = std::filesystem;

namespace narvil {

namespace {

std::string asFolder(const fs::path& path) {
    std::string folder = path.lexically_normal().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// An XDG base folder: the variable when it holds an absolute path, else the default under HOME;
// "" when neither is known.
std::string userFolder(const char* variable, const char* homeDefault) {
    const char* set = std::getenv(variable);
    if (set && *set == '/') return asFolder(fs::path(set) / "narvil");
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return asFolder(fs::path(home) / homeDefault / "narvil");
    return "";
}

}  // namespace

ProgramFolders FoldersOfProgramIn(const std::string& programFolder) {
    const fs::path program(programFolder);
    const fs::path prefix = program.parent_path().parent_path();  // past the trailing '/' and "bin"
    std::error_code ec;
    const bool installed = fs::is_directory(prefix / "share/narvil", ec);
    ProgramFolders folders;
    folders.data = installed ? asFolder(prefix / "share/narvil") : asFolder(program);
    folders.archiver = installed ? asFolder(prefix / "lib/narvil") : asFolder(program);
    folders.userArchives = userFolder("XDG_DATA_HOME", ".local/share");
    folders.cache = userFolder("XDG_CACHE_HOME", ".cache");
    return folders;
}

const ProgramFolders& TheProgramFolders() {
    static const ProgramFolders folders = FoldersOfProgramIn(plat::programFolderPath());
    return folders;
}

std::string WorkFolderFor(const std::string& archiveFolder, const ProgramFolders& folders) {
    if (::access(archiveFolder.c_str(), W_OK) == 0 || folders.cache.empty()) return archiveFolder;
    // Only the last folder is private; those above it are the user's ordinary ones.
    std::error_code ec;
    fs::create_directories(fs::path(folders.cache).parent_path().parent_path(), ec);
    ::mkdir(folders.cache.c_str(), 0700);
    return folders.cache;
}

}  // namespace narvil
