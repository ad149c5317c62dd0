// The program's windows on a headless display, with a program folder of the test's own: the
// archiver script of the program folder and archives packed from catalogues that the test describes.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    // The program folder gets the name `leaf` when one is given.
    explicit CatalogueTest(const std::string& leaf = "") : folder(leaf) {}

    void SetUp() override {
        RuntimeTest::SetUp();
        const std::filesystem::path dist = NARVIL_DIST_DIR;
        if (!std::filesystem::exists(dist / "Rar.exe") || !std::filesystem::exists(packer()))
            GTEST_SKIP() << "the program folder or the packer is not built (targets narvil_dist, narvil_pack)";
        std::filesystem::copy_file(dist / "Rar.exe", folder / "Rar.exe");
        elsewhere.enter();  // the current folder is not the program folder
        narvil::CreateProgramWindows();
        Form2->Timer1->SetEnabled(false);  // each test builds when it is ready
        MakeReader(Folders());
    }

    // A portable program folder, and the user's folders of the test's own.
    narvil::ProgramFolders Folders() const {
        const std::string program = folder.path().string() + "/";
        return {program, program, (user.path() / "data/narvil/").string(), (user.path() / "cache/narvil/").string()};
    }
    void MakeReader(const narvil::ProgramFolders& folders) {
        reader = std::make_unique<ArchiveMemberReader>(*Form2->OrvStarter1, *Form2->OrvFileCtrl1, folders);
        reader->OnStartFailure = [this](const Exception& e) { reports.push_back(Utf8(e.Message)); };
    }

    static std::filesystem::path packer() { return std::filesystem::path(NARVIL_BINARY_DIR) / "tools/packer/narvil_pack"; }

    // A catalogue source (UTF-8): the header, then "name id" lines; every id gets an entry, its
    // text from `entries` or a line of its own. Packed by the project's packer.
    void Pack(const std::string& archive, const std::vector<std::string>& index,
              const std::map<std::string, std::string>& entries = {}) {
        PackInto(folder.path(), archive, index, entries);
    }
    void PackInto(const std::filesystem::path& into, const std::string& archive, const std::vector<std::string>& index,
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
        std::filesystem::create_directories(into);
        run(packer().string() + " '" + source.path().string() + "' '" + (into / archive).string() + "' >/dev/null");
    }

    // Members (UTF-8) packed as they are, only converted to Windows-1251, for an index that the
    // packer refuses to make, in the order given; the archiver and the password are the packer's
    // unless `switches` say otherwise.
    void PackAsIs(const std::string& archive, const std::vector<std::pair<std::string, std::string>>& members,
                  const std::string& switches = "-mhe=on '-p" + std::string(kArchivePasswordUtf8) + "'") {
        TempFolder source;
        std::string names;
        for (const auto& [name, content] : members) {
            source.write(name, plat::utf8ToCp1251(content));
            names += " '" + name + "'";
        }
        run("cd '" + source.path().string() + "' && 7zz a -t7z " + switches + " '" + (folder / archive).string() + "'" +
            names + " >/dev/null");
    }

    // Turns over every bit of the byte at `offset`.
    static void FlipByte(const std::filesystem::path& file, std::streamoff offset) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        char c = 0;
        f.seekg(offset);
        f.get(c);
        f.seekp(offset);
        f.put(char(~c));
    }
    // Archivers that fail without cleaning up: none at all, and one that writes nothing.
    struct FailingArchiver {
        const char* what;
        const char* script;  // "" for none
    };
    static constexpr FailingArchiver kFailingArchivers[] = {{"no archiver", ""},
                                                            {"an archiver that writes nothing", "#!/bin/sh\nexit 2\n"}};
    void UseArchiver(const FailingArchiver& archiver) {
        std::filesystem::remove(folder / "Rar.exe");
        if (!*archiver.script) return;
        folder.write("Rar.exe", archiver.script);
        std::filesystem::permissions(folder / "Rar.exe", std::filesystem::perms::owner_all);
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
    // The message of a member that did not come out of the archiver working in `in` (display form).
    std::string FileOpenError(const std::string& member, const std::filesystem::path& in = {}) const {
        const std::filesystem::path work = (in.empty() ? folder.path() : in) / member;
        return Utf8(FileOpenErrorText(plat::fromNativePath(work.string()), ENOENT));
    }
    std::string StartFailure() const {
        return "Не удалось запустить архиватор «" + Utf8(plat::fromNativePath((folder / "Rar.exe").string())) +
               "»: No such file or directory";
    }

    TempFolder folder, elsewhere, user;
    std::unique_ptr<ArchiveMemberReader> reader;
    std::vector<std::string> reports;
    std::ostringstream notes;

private:
    static void run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }
};
