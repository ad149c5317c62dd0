// The program folder's archiver against a packed sample archive, driven exactly as the catalogue
// drives it: the launcher runs Rar.exe hidden in the folder that holds the archive, and waits.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "components/ArchiverCommand.h"
#include "components/OrvListBox.h"
#include "components/OrvStarter.h"
#include "platform/os/shell.h"
#include "platform/os/codepage.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The packer's conversion of a source text: Windows-1251 with CR LF.
std::string packedForm(const fs::path& source) {
    std::string crlf;
    for (char c : readBytes(source)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return plat::utf8ToCp1251(crlf);
}

class ArchiverContract : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path dist = NARVIL_DIST_DIR;
        // Without the built program folder there is no archiver or sample archive to drive, so the
        // whole fixture is skipped rather than failed.
        if (!fs::exists(dist / "Rar.exe") || !fs::exists(dist / "folk.oop"))
            GTEST_SKIP() << "the program folder is not built (target narvil_dist)";
        // The archive is copied so that extraction writes into the scratch folder and never into
        // the program folder.
        fs::copy_file(dist / "folk.oop", folder / "folk.oop");
        starter.SetCommandPath((dist / "Rar.exe").string());
        // The archiver's working folder holds the archive, so the bare member names in the
        // argument lines resolve and extract there.
        starter.SetDefaultDirPath(folder.path().string());
        starter.SetStartOption(TOrvStarterOptions::soSW_HIDE);
        // With Wait set, Execute returns only after the archiver exits, so the folder can be
        // inspected right away.
        starter.SetWait(true);
    }
    void run(const AnsiString& parameters) {
        starter.SetParameters(parameters);
        starter.Execute();
        // The wrong-password test below also passes this assertion, so an error code of 0 cannot
        // mean that extraction succeeded.
        ASSERT_EQ(starter.ErrorCode(), 0);
    }
    std::vector<std::string> folderContents() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.path())) names.push_back(e.path().filename().string());
        // Sorting makes the comparisons independent of the order in which the directory is listed.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
    TOrvStarter starter{nullptr};
};

}  // namespace

TEST_F(ArchiverContract, ExtractsTheIndexAndOneEntryUnderTheirBareNames) {
    const fs::path source = fs::path(NARVIL_SOURCE_DIR) / "data/folk";
    run(IndexExtractionArguments("folk.oop"));
    ASSERT_TRUE(fs::exists(folder / "0.txt"));
    EXPECT_EQ(readBytes(folder / "0.txt"), packedForm(source / "index.txt"));

    TOrvListBox index(nullptr);
    index.SetDelimiter(' ');
    index.Items().LoadFromFile(plat::fromNativePath((folder / "0.txt").string()));
    // The id is read from the extracted index in the way the catalogue reads it, so the test
    // follows whichever entry the sample index lists.
    const AnsiString id = index.ItemColumn(1, 1);
    run(EntryExtractionArguments("folk.oop", id));
    EXPECT_EQ(readBytes(folder / (id + ".txt")), packedForm(source / (id + ".txt")));
    // Only the two named members appear beside the archive, which shows that e extracts under bare
    // names without creating folders.
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"0.txt", id + ".txt", "folk.oop"}));
}

TEST_F(ArchiverContract, ExtractingAgainReplacesTheFileWithoutAsking) {
    // -y makes the archiver overwrite the existing 0.txt without a prompt that would stall the
    // hidden, waited-for process.
    folder.write("0.txt", "stale");
    run(IndexExtractionArguments("folk.oop"));
    EXPECT_NE(readBytes(folder / "0.txt"), "stale");
}

TEST_F(ArchiverContract, WrongPasswordOrShellTextLeavesNoFile) {
    run("e -y -pwrong12345 folk.oop 0.txt");
    // Shell syntax in an argument line is only text to the archiver.
    run("e -y -p" + ArchivePassword() + " folk.oop;touch$IFS'x' $(touch y) `touch z`");
    EXPECT_EQ(folderContents(), std::vector<std::string>{"folk.oop"});
}

TEST_F(ArchiverContract, ADamagedArchiveLeavesNoMemberNotEvenOneFromBefore) {
    {
        // One byte of the packed streams turned over, just past the 32-byte start header.
        std::fstream archive(folder / "folk.oop", std::ios::in | std::ios::out | std::ios::binary);
        // The byte is read, then its complement is written back at the same offset; seekp is
        // needed because the read moved the position.
        char c = 0;
        archive.seekg(40);
        archive.get(c);
        archive.seekp(40);
        archive.put(char(~c));
    }
    // A stale 0.txt is planted so that the check also shows that the failed extraction leaves no
    // earlier copy behind.
    folder.write("0.txt", "stale");
    run(IndexExtractionArguments("folk.oop"));
    EXPECT_EQ(folderContents(), std::vector<std::string>{"folk.oop"});
}
