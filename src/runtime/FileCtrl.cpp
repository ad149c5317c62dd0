#include "runtime/FileCtrl.h"
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include "platform/os/shell.h"
#include "platform/os/wildcard.h"
#include "runtime/ClassRegistry.h"

TFileListBox::TFileListBox(TComponent* owner) : TListBox(owner), directory_(plat::currentDirectory()) {
    SetSorted(true);
}

void TFileListBox::SetDirectory(const AnsiString& directory) {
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
    if (read_ || reading_ || IsLoading()) return;
    reading_ = true;
    try {
        ReadFileNames();
    } catch (...) {
        reading_ = false;
        throw;
    }
    reading_ = false;
    read_ = true;
}

void TFileListBox::ReadFileNames() {
    std::string folder = plat::toNativePath(directory_);
    if (::chdir(folder.c_str()) != 0) throw EInOutError(Format("Cannot open folder \"%s\". %s", directory_.c_str(), SystemErrorText(errno).c_str()));
    TStrings& items = Items();
    items.BeginUpdate();
    try {
        items.Clear();
        if (DIR* dir = ::opendir(".")) {
            while (dirent* entry = ::readdir(dir)) {
                std::string name = entry->d_name;
                struct stat st {};
                if (name.empty() || name[0] == '.' || ::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
                AnsiString name1251 = plat::fromNativePath(name);
                if (plat::matchesMask(name1251, mask_)) items.Add(name1251);
            }
            ::closedir(dir);
        }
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
