// The lookup of the picked name: its archive's provider and description, and its entry text
// extracted from the archive, wrapped to the meaning list's width, one row per display line.
#pragma once
#include "app/catalogue/ArchiveMemberReader.h"
#include "components/OrvListBox.h"
#include "runtime/Forms.h"
#include "skin/controls/zel_label.h"
#include "skin/controls/zel_list_box.h"
#include "skin/controls/zel_memo.h"

struct EntryLookupParts {
    TZelListBox& nameList;  // its selection is the picked name
    TOrvListBox& nameRecords;
    TOrvListBox& archiveRecords;
    TZelLabel& provider;
    TZelLabel& description;
    TZelMemo& wrapper;      // hidden: wraps the text as the meaning list shows it
    TZelListBox& meaning;
    TCustomForm& notice;    // shown while the archiver runs
};

// Shows the entry text held by `wrapper` in `meaning`, one row per display line, wrapped in the
// meaning list's font to the width of its rows beside the scroll bar.
void ShowEntryText(TZelMemo& wrapper, TZelListBox& meaning);

// A looked-up entry as a copy of it carries it: the name on a line of its own, an empty line, then
// the text with the entry file's own line breaks rather than the wrapped rows.
struct FoundEntry {
    AnsiString name;
    AnsiString text;  // the file's lines joined by CR LF
    AnsiString CopyText() const { return name + "\r\n\r\n" + text; }
};

// Raises the error of the first step that fails. A failure before the archiver runs changes
// nothing; a later one leaves the meaning list empty. The notice is hidden on every path.
// Returns the entry it shows.
FoundEntry LookUpEntry(const EntryLookupParts& parts, ArchiveMemberReader& reader);
