// The catalogue build at start-up: every data archive of the program folder gives one archive
// record and one name record per index line, shown as the main window's name list and count line,
// with the progress in two bars.
#pragma once
#include <functional>
#include <iosfwd>
#include <vector>
#include "app/catalogue/ArchiveMemberReader.h"
#include "components/OrvListBox.h"
#include "runtime/FileCtrl.h"
#include "skin/controls/zel_label.h"
#include "skin/controls/zel_list_box.h"
#include "skin/controls/zel_progress_bar.h"

// The overall bar's position at index line `line` of `lines` in archive `archive` of `archives`.
// Reaches 300 at the end for any number of archives.
int OverallProgress(int archive, int line, int lines, int archives);

struct CatalogueParts {
    TFileListBox& archiveList;  // position = archive number
    TOrvListBox& scratch;       // one index file at a time
    TZelProgressBar& overall;   // 0..300 over all archives
    TZelProgressBar& current;   // the index lines of one archive
    TOrvListBox& archiveRecords;
    TOrvListBox& nameRecords;
    TZelListBox& nameList;
    TZelLabel& countLine;
};

class CatalogueBuilder {
public:
    // Failures are handed to `report` one by one; archive names that cannot reach the archiver
    // intact are named on `notes`.
    CatalogueBuilder(const CatalogueParts& parts, ArchiveMemberReader& reader,
                     std::function<void(const Exception&)> report, std::ostream& notes);

    // Everything below, in order.
    void Build();

    // Lists the archives of the program's data folder and of the user's own folder, leaving out
    // those whose names cannot travel in the archiver's argument line; returns their count.
    int ListArchives();
    // Reads archive `archive`'s index into the records. A failing archive is reported and keeps its
    // number with an empty record; false when the archiver cannot be started at all.
    bool AddArchive(int archive);
    // Turns the index file in the scratch list (header first) into the archive record of archive
    // `archive` of `archives`, file `name`, and its name records. An empty index raises the
    // list-index error for line 0 and adds nothing.
    void AddIndex(int archive, int archives, const AnsiString& name);
    // Fills the name list from the name records and sets the count line.
    void ShowNames();

private:
    std::vector<AnsiString> UserArchives() const;

    CatalogueParts parts_;
    ArchiveMemberReader& reader_;
    std::function<void(const Exception&)> report_;
    std::ostream& notes_;
};
