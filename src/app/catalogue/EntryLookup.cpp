#include "app/catalogue/EntryLookup.h"
#include "components/ArchiverCommand.h"

namespace {

// The wrapper breaks lines in the meaning list's font at the width its rows draw text in, with the
// scroll bar counted in, so no row ever runs under the bar.
void FitWrapper(TZelMemo& wrapper, const TZelListBox& meaning) {
    wrapper.Font().Assign(meaning.ItemFont());
    const int rowText = meaning.ClientRect().width() - meaning.ScrollBar().Width() - TZelListBox::kTextInset;
    wrapper.SetWidth(wrapper.Width() + rowText - wrapper.WrapWidth());
}

// Shown without taking the focus from the name list, and painted before the archiver keeps the
// program busy.
class NoticeShown {
public:
    explicit NoticeShown(TCustomForm& notice) : notice_(notice) {
        notice_.Show();
        notice_.Update();
    }
    ~NoticeShown() { notice_.Hide(); }
    NoticeShown(const NoticeShown&) = delete;
    NoticeShown& operator=(const NoticeShown&) = delete;

private:
    TCustomForm& notice_;
};

}  // namespace

void ShowEntryText(TZelMemo& wrapper, TZelListBox& meaning) {
    FitWrapper(wrapper, meaning);
    std::vector<AnsiString> lines = wrapper.DisplayLines();
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    TStringList rows;
    for (const AnsiString& line : lines) rows.Add(line);
    meaning.Items().Assign(rows);
}

FoundEntry LookUpEntry(const EntryLookupParts& parts, ArchiveMemberReader& reader) {
    const int picked = parts.nameList.ItemIndex();
    const int archive = StrToInt(parts.nameRecords.ItemColumn(picked, 2));
    parts.provider.SetCaption(parts.archiveRecords.ItemColumn(archive, 0));
    parts.description.SetCaption(parts.archiveRecords.ItemColumn(archive, 1));

    NoticeShown notice(parts.notice);
    try {
        const AnsiString archiveName = parts.archiveRecords.ItemColumn(archive, 3);
        const AnsiString id = parts.nameRecords.ItemColumn(picked, 1);
        const AnsiString arguments = EntryExtractionArguments(archiveName, id);
        reader.Read(archiveName, arguments, id + ".txt", parts.wrapper.Lines());
        ShowEntryText(parts.wrapper, parts.meaning);
    } catch (...) {
        // No other name's text may stand under this name's provider while the error shows.
        parts.meaning.Items().Clear();
        throw;
    }
    FoundEntry found{parts.nameRecords.ItemColumn(picked, 0), {}};
    const TStrings& lines = parts.wrapper.Lines();
    for (int i = 0; i < lines.Count(); ++i) found.text += (i ? "\r\n" : "") + lines.Get(i);
    return found;
}
