/*
 * Lists the regular files of a folder for TFileListBox. FileNamesIn reads a native folder with
 * opendir and skips names starting with '.', entries that stat cannot read, and non-regular files.
 * It converts each remaining name to Windows-1251 and keeps the ones that match the mask.
 * TFileListBox only marks its rows stale when Directory or Mask changes. ItemsNeeded later reads
 * them once, by making the folder the process's current folder and listing ".".
 */
#include "runtime/FileCtrl.h"
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include "platform/os/shell.h"
#include "platform/os/wildcard.h"
#include "runtime/ClassRegistry.h"

namespace {

EInOutError FolderError(const std::string& nativeFolder, int error) {
    return EInOutError(Format("Cannot open folder \"%s\". %s", plat::fromNativePath(nativeFolder).c_str(),
                              SystemErrorText(error).c_str()));
}

std::string CurrentFolder() {
    std::error_code ec;
    return std::filesystem::current_path(ec).string();
}

}  // namespace

std::vector<AnsiString> FileNamesIn(const std::string& nativeFolder, const AnsiString& mask) {
    DIR* dir = ::opendir(nativeFolder.c_str());
    if (!dir) throw FolderError(nativeFolder, errno);
    // The prefix lets stat see each entry by its full path, so listing "." stats "./name"; a
    // folder already ending in '/' or empty is used as is.
    const std::string prefix = nativeFolder.empty() || nativeFolder.back() == '/' ? nativeFolder : nativeFolder + '/';
    std::vector<AnsiString> names;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st {};
        // stat follows links, so a link to a regular file is listed and a broken link is skipped.
        if (name.empty() || name[0] == '.' || ::stat((prefix + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        AnsiString name1251 = plat::fromNativePath(name);
        if (plat::matchesMask(name1251, mask)) names.push_back(std::move(name1251));
    }
    ::closedir(dir);
    return names;
}

TFileListBox::TFileListBox(TComponent* owner) : TListBox(owner), directory_(CurrentFolder()) {
    SetSorted(true);
}

void TFileListBox::SetDirectory(const AnsiString& directory) { SetDirectoryPath(plat::toNativePath(directory)); }

void TFileListBox::SetDirectoryPath(const std::string& directory) {
    if (directory == directory_) return;
    directory_ = directory;
    read_ = false;
}

void TFileListBox::SetMask(const AnsiString& mask) {
    if (mask == mask_) return;
    mask_ = mask;
    read_ = false;
}

void TFileListBox::ItemsNeeded() {
    // reading_ stops re-entry when filling Items asks for rows again; while loading nothing is
    // read and read_ stays false, so the next request reads.
    if (read_ || reading_ || IsLoading()) return;
    reading_ = true;
    // Read once even when it fails: whoever asks again gets no rows rather than the same error.
    const struct Done {
        TFileListBox& box;
        // Runs on return and on throw alike, so a failing chdir or FileNamesIn still marks the
        // folder as read.
        ~Done() { box.reading_ = false, box.read_ = true; }
    } done{*this};
    ReadFileNames();
}

void TFileListBox::ReadFileNames() {
    TStrings& items = Items();
    // Cleared before chdir, so a folder that cannot be opened leaves the box empty.
    items.Clear();
    if (::chdir(directory_.c_str()) != 0) throw FolderError(directory_, errno);
    const std::vector<AnsiString> names = FileNamesIn(".", mask_);
    // The catch below calls EndUpdate before rethrowing, so BeginUpdate stays balanced even when
    // Add throws.
    items.BeginUpdate();
    try {
        for (const AnsiString& name : names) items.Add(name);
    } catch (...) {
        items.EndUpdate();
        throw;
    }
    items.EndUpdate();
}

static const bool registered = RegisterClass<TFileListBox>("TFileListBox", "TListBox")
                                   .Property("Directory", &TFileListBox::SetDirectory)
                                   .Property("Mask", &TFileListBox::SetMask)
                                   .Done();
