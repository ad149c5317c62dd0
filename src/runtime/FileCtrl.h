// The file list box: the names of the files in a folder that match a mask.
#pragma once
#include <string>
#include <vector>
#include "runtime/StdCtrls.h"

// The bare names (Windows-1251) of the regular files of a native folder that match `mask` (the
// classic wildcards), hidden files left out, in the folder's own order. Raises EInOutError
// "Cannot open folder" when the folder cannot be read.
std::vector<AnsiString> FileNamesIn(const std::string& nativeFolder, const AnsiString& mask);

// Lists the bare names of the files of Directory that match Mask, leaving out folders and hidden
// files, sorted with letter case ignored. The folder is read once, when the rows are first needed
// (also while invisible) and again after Directory or Mask change; reading it makes it the
// process's current folder. A folder that cannot be read is reported once and leaves no rows.
class TFileListBox : public TListBox {
public:
    explicit TFileListBox(TComponent* owner);

    // A native path: the folder may be one that Windows-1251 cannot spell.
    const std::string& Directory() const { return directory_; }
    void SetDirectory(const AnsiString& directory);  // Windows-1251, as stored descriptions give it
    void SetDirectoryPath(const std::string& nativeDirectory);
    const AnsiString& Mask() const { return mask_; }
    void SetMask(const AnsiString& mask);

protected:
    void ItemsNeeded() override;

private:
    void ReadFileNames();

    std::string directory_;
    AnsiString mask_ = "*.*";
    bool read_ = false;
    bool reading_ = false;
};
