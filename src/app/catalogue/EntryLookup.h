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

// Raises the error of the first step that fails. A failure before the archiver runs changes
// nothing; a later one leaves the meaning list empty. The notice is hidden on every path.
void LookUpEntry(const EntryLookupParts& parts, ArchiveMemberReader& reader);
