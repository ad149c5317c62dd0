#include "app/catalogue/CatalogueBuilder.h"
#include <algorithm>
#include <filesystem>
#include <ostream>
#include "components/ArchiverCommand.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"

namespace {

constexpr int kOverallMax = 300;

}  // namespace

int OverallProgress(int archive, int line, int lines, int archives) {
    // Multiplied before dividing, so that the bar shares out all 300 steps for any count.
    return (kOverallMax * archive + kOverallMax * line / lines) / archives;
}

CatalogueBuilder::CatalogueBuilder(const CatalogueParts& parts, ArchiveMemberReader& reader,
                                   std::function<void(const Exception&)> report, std::ostream& notes)
    : parts_(parts), reader_(reader), report_(std::move(report)), notes_(notes) {}

void CatalogueBuilder::Build() {
    parts_.overall.SetPosition(0);
    ListArchives();
    for (int i = 0; i != parts_.archiveList.Items().Count(); ++i)
        if (!AddArchive(i)) break;
    ShowNames();
}

int CatalogueBuilder::ListArchives() {
    TFileListBox& list = parts_.archiveList;
    TStrings& names = list.Items();
    // A folder that cannot be read fails like an archive: the build goes on without its archives.
    const auto reported = [this](const std::function<void()>& step) {
        try {
            step();
        } catch (const Exception& e) {
            report_(e);
        }
    };
    reported([&] {
        list.SetDirectoryPath(reader_.Folders().data);
        names.Count();
    });
    if (reader_.Folders().userArchives != reader_.Folders().data)
        reported([&] {
            const std::vector<AnsiString> listed = names.ToVector();
            // A name already listed stays listed once: the reader takes the user's file of that name.
            for (const AnsiString& name : UserArchives())
                if (std::find(listed.begin(), listed.end(), name) == listed.end()) names.Add(name);
        });
    for (int i = 0; i < names.Count();) {
        try {
            CheckArchiveName(names.Get(i));
            ++i;
        } catch (const EArchiveNameError& e) {
            notes_ << "narvil: " << plat::cp1251ToUtf8(e.Message + plat::cp1251(" — архив пропущен")) << '\n';
            names.Delete(i);
        }
    }
    return names.Count();
}

std::vector<AnsiString> CatalogueBuilder::UserArchives() const {
    const std::string& folder = reader_.Folders().userArchives;
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return {};
    return FileNamesIn(folder, parts_.archiveList.Mask());
}

bool CatalogueBuilder::AddArchive(int archive) {
    const AnsiString name = parts_.archiveList.Items().Get(archive);
    parts_.scratch.Clear();
    try {
        reader_.Read(name, IndexExtractionArguments(name), "0.txt", parts_.scratch.Items());
        AddIndex(archive, parts_.archiveList.Items().Count(), name);
    } catch (const Exception& e) {
        report_(e);
        // The archive keeps its number, so that the names of the archives after it stay theirs.
        parts_.archiveRecords.Items().Add("//0/" + name);
        return dynamic_cast<const EArchiverStartError*>(&e) == nullptr;
    }
    return true;
}

void CatalogueBuilder::AddIndex(int archive, int archives, const AnsiString& name) {
    TOrvListItems& index = parts_.scratch.Items();
    // An empty index has no header: "List index out of bounds (0)".
    parts_.archiveRecords.Items().Add(index.Get(0) + "/" + IntToStr(index.Count() - 1) + "/" + name);
    index.Delete(0);
    const int lines = index.Count();
    parts_.current.SetMax(lines);
    parts_.current.SetPosition(0);
    for (int j = 0; j != index.Count(); ++j) {
        parts_.nameRecords.Items().Add(index.Get(j) + " " + IntToStr(archive));
        parts_.overall.SetPosition(OverallProgress(archive, j, lines, archives));
        parts_.current.SetPosition(j);
        plat::sleepMs(1);
    }
}

void CatalogueBuilder::ShowNames() {
    TStringList names;
    for (int k = 0; k != parts_.nameRecords.Count(); ++k) names.Add(parts_.nameRecords.ItemColumn(k, 0));
    // Appended as one change, so the list lays itself out once.
    parts_.nameList.Items().AddStrings(names);
    // The first letter is the Latin C, as the program has always shown it.
    AnsiString count = "C";
    count += plat::cp1251("одержится: ") + IntToStr(parts_.nameList.Items().Count()) + plat::cp1251(" элемент(а/ов)");
    parts_.countLine.SetCaption(count);
}
