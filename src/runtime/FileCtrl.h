// The file list box: the names of the files in a folder that match a mask.
#pragma once
#include "runtime/StdCtrls.h"

// Lists the bare names of the files of Directory that match Mask (the classic wildcards), leaving
// out folders and hidden files, sorted with letter case ignored. The folder is read once, when the
// rows are first needed (also while invisible) and again after Directory or Mask change; reading it
// makes it the process's current folder.
class TFileListBox : public TListBox {
public:
    explicit TFileListBox(TComponent* owner);

    const AnsiString& Directory() const { return directory_; }
    void SetDirectory(const AnsiString& directory);  // Windows-1251
    const AnsiString& Mask() const { return mask_; }
    void SetMask(const AnsiString& mask);

protected:
    void ItemsNeeded() override;

private:
    void ReadFileNames();

    AnsiString directory_;
    AnsiString mask_ = "*.*";
    bool read_ = false;
    bool reading_ = false;
};
