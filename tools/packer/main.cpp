// narvil_pack <source folder> <output.oop>
// Packs a sample catalogue folder into a data archive the program can read through its archiver:
// a 7z archive, AES-256 with encrypted headers, under the program's archive password.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include "catalogue_source.h"
#include "components/ArchiverCommand.h"
#include "run_program.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "narvil_pack.XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void writeMembers(const std::vector<ArchiveMember>& members, const fs::path& folder) {
    for (const auto& m : members) {
        std::ofstream out(folder / m.name, std::ios::binary);
        out << m.content;
        if (!out.flush()) throw std::runtime_error("cannot write " + (folder / m.name).string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: narvil_pack <source folder> <output.oop>\n";
        return 2;
    }
    try {
        const auto members = readArchiveSource(argv[1]);
        const fs::path output = fs::absolute(argv[2]);
        fs::create_directories(output.parent_path());
        fs::remove(output);  // the archiver would otherwise add to an old archive

        TemporaryFolder scratch;
        writeMembers(members, scratch.path());
        std::vector<std::string> command{"7zz", "a", "-t7z", "-mhe=on",
                                         "-p" + std::string(kArchivePasswordUtf8), "-bso0", "-bsp0",
                                         output.string()};
        for (const auto& m : members) command.push_back(m.name);
        if (runProgram(command, scratch.path()) != 0) {
            fs::remove(output);
            std::cerr << "narvil_pack: 7zz failed to create " << output << "\n";
            return 1;
        }
        std::cout << "narvil_pack: " << output.filename().string() << ": " << members.size() - 1 << " names\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "narvil_pack: " << e.what() << "\n";
        return 1;
    }
}
