// Where the program finds its files, portable and installed, and the user's own folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <optional>
#include "app/ProgramFolders.h"
#include "temp_folder.h"

namespace {

// Sets an environment variable (or removes it) for the life of the object.
class EnvironmentVariable {
public:
    // Keeps the earlier value, if there was one, for the destructor. A null `value` removes the
    // variable for the object's life.
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was absent before is removed again rather than left set.
    ~EnvironmentVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    // Not copyable, so each saved value is restored exactly once.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

// The folder name has a non-ASCII character. A program in usr/bin, with usr/share/narvil beside
// it, takes share for data and lib for the archiver; one in dist keeps both beside itself.
TEST(ProgramFolders, PortableKeepsEverythingBesideTheProgramInstalledLooksInShareAndLib) {
    TempFolder root("café");
    const std::string r = root.path().string();
    std::filesystem::create_directories(root / "usr/bin");
    std::filesystem::create_directories(root / "usr/share/narvil");
    std::filesystem::create_directories(root / "dist");

    const narvil::ProgramFolders installed = narvil::FoldersOfProgramIn(r + "/usr/bin/");
    EXPECT_EQ(installed.data, r + "/usr/share/narvil/");
    EXPECT_EQ(installed.archiver, r + "/usr/lib/narvil/");
    const narvil::ProgramFolders portable = narvil::FoldersOfProgramIn(r + "/dist/");
    EXPECT_EQ(portable.data, r + "/dist/");
    EXPECT_EQ(portable.archiver, r + "/dist/");
}

// Each row gives XDG_DATA_HOME, XDG_CACHE_HOME and HOME, where null means unset. An empty or
// relative XDG value falls back under HOME, and with no HOME both folders are empty.
TEST(ProgramFolders, TheUsersFoldersFollowXdgWithDefaultsUnderHome) {
    const struct {
        const char *dataHome, *cacheHome, *home;
        std::string userArchives, cache;
    } cases[] = {
        {"/x/data", "/x/cache", "/home/u", "/x/data/narvil/", "/x/cache/narvil/"},
        {nullptr, "", "/home/u", "/home/u/.local/share/narvil/", "/home/u/.cache/narvil/"},
        {"relative", nullptr, "/home/u", "/home/u/.local/share/narvil/", "/home/u/.cache/narvil/"},  // not absolute: ignored
        {nullptr, nullptr, nullptr, "", ""},
    };
    // The three variables are set and restored within each pass, so no case leaks its environment
    // into the next.
    for (const auto& c : cases) {
        EnvironmentVariable data("XDG_DATA_HOME", c.dataHome), cache("XDG_CACHE_HOME", c.cacheHome), home("HOME", c.home);
        const narvil::ProgramFolders folders = narvil::FoldersOfProgramIn("/opt/narvil/");
        EXPECT_EQ(folders.userArchives, c.userArchives) << c.userArchives;
        EXPECT_EQ(folders.cache, c.cache) << c.cache;
    }
}

// Under root a read-only folder stays writable, so the test is skipped there. The cache must not
// exist until a read-only archive folder asks for it, and is then made owner-only.
TEST(ProgramFolders, TheArchiverWorksBesideWritableArchivesElseInAPrivateCacheMadeOnDemand) {
    TempFolder root;
    std::filesystem::create_directories(root / "ro");
    std::filesystem::permissions(root / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access((root / "ro").c_str(), W_OK) == 0) GTEST_SKIP() << "folders cannot be made read-only here (root)";
    narvil::ProgramFolders folders;
    folders.cache = (root / "home/.cache/narvil/").string();
    const std::string writable = root.path().string() + "/";
    EXPECT_EQ(narvil::WorkFolderFor(writable, folders), writable);
    EXPECT_FALSE(std::filesystem::exists(folders.cache));
    EXPECT_EQ(narvil::WorkFolderFor((root / "ro/").string(), folders), folders.cache);
    EXPECT_EQ(std::filesystem::status(folders.cache).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    // Write permission is given back so the temporary folder can be removed.
    std::filesystem::permissions(root / "ro", std::filesystem::perms::owner_all);
}
