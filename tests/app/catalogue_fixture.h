// The program's windows on a headless display, with a program folder of the test's own: the
// archiver script of the program folder and archives packed from catalogues that the test describes.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "app/Program.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/catalogue/CatalogueBuilder.h"
#include "components/ArchiverCommand.h"
#include "platform/os/codepage.h"
#include "runtime/runtime_fixture.h"
#include "temp_folder.h"

class CatalogueTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        const std::filesystem::path dist = NARVIL_DIST_DIR;
        if (!std::filesystem::exists(dist / "Rar.exe") || !std::filesystem::exists(packer()))
            GTEST_SKIP() << "the program folder or the packer is not built (targets narvil_dist, narvil_pack)";
        std::filesystem::copy_file(dist / "Rar.exe", folder / "Rar.exe");
        elsewhere.enter();  // the current folder is not the program folder
        narvil::CreateProgramWindows();
        Form2->Timer1->SetEnabled(false);  // each test builds when it is ready
        reader = std::make_unique<ArchiveMemberReader>(*Form2->OrvStarter1, *Form2->OrvFileCtrl1, ProgramFolder());
    }

    static std::filesystem::path packer() { return std::filesystem::path(NARVIL_BINARY_DIR) / "tools/packer/narvil_pack"; }

    // As the program names its folder: Windows-1251, ending in a backslash.
    AnsiString ProgramFolder() const { return plat::fromNativePath(folder.path().string()) + "\\"; }

    // A catalogue source (UTF-8): the header, then "name id" lines; every id gets an entry, its
    // text from `entries` or a line of its own. Packed by the project's packer.
    void Pack(const std::string& archive, const std::vector<std::string>& index,
              const std::map<std::string, std::string>& entries = {}) {
        TempFolder source;
        std::string indexText;
        for (const std::string& line : index) indexText += line + "\n";
        source.write("index.txt", indexText);
        for (std::size_t i = 1; i < index.size(); ++i) {
            const std::string id = index[i].substr(index[i].find(' ') + 1);
            const auto entry = entries.find(id);
            source.write(id + ".txt", entry != entries.end() ? entry->second : "Значение " + id + ".\n");
        }
        run(packer().string() + " '" + source.path().string() + "' '" + (folder / archive).string() + "' >/dev/null");
    }

    // Members (UTF-8) packed as they are, only converted to Windows-1251, for an index that the
    // packer refuses to make; the archiver and the password are the packer's.
    void PackAsIs(const std::string& archive, const std::map<std::string, std::string>& members) {
        TempFolder source;
        std::string names;
        for (const auto& [name, content] : members) {
            source.write(name, plat::utf8ToCp1251(content));
            names += " '" + name + "'";
        }
        run("cd '" + source.path().string() + "' && 7zz a -t7z -mhe=on '-p" + std::string(kArchivePasswordUtf8) +
            "' '" + (folder / archive).string() + "'" + names + " >/dev/null");
    }

    CatalogueBuilder Builder() {
        return CatalogueBuilder(ProgramCatalogueParts(), *reader,
                                [this](const Exception& e) { reports.push_back(Utf8(e.Message)); }, notes);
    }

    std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder.path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> Lines(const TStrings& strings) {
        std::vector<std::string> lines;
        for (int i = 0; i < strings.Count(); ++i) lines.push_back(Utf8(strings.Get(i)));
        return lines;
    }
    static std::string Utf8(const AnsiString& text) { return plat::cp1251ToUtf8(text); }
    std::string FileOpenError(const std::string& member) const {
        return Utf8(FileOpenErrorText(ProgramFolder() + AnsiString(plat::utf8ToCp1251(member)), ENOENT));
    }

    TempFolder folder, elsewhere;
    std::unique_ptr<ArchiveMemberReader> reader;
    std::vector<std::string> reports;
    std::ostringstream notes;

private:
    static void run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }
};
