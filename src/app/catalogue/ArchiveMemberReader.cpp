#include "app/catalogue/ArchiveMemberReader.h"
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include "platform/os/codepage.h"
#include "platform/os/shell.h"
#include "platform/window/user.h"

namespace {

// While the archiver runs, windows uncovered or newly shown are painted; all other input waits.
void PaintExposedWindows() {
    plat::Message m;
    while (plat::peekMessage(m, plat::PeekFlags::Remove, plat::msg::Paint, plat::msg::Paint)) plat::dispatchMessage(m);
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// An archive of a read-only folder is reached from the working folder through a link of its own
// name while the archiver runs, so the argument line still names it bare.
class ArchiveLink {
public:
    // Nothing to link when `target` is empty.
    ArchiveLink(const std::string& target, const std::string& link) {
        if (target.empty()) return;
        ::unlink(link.c_str());
        if (::symlink(target.c_str(), link.c_str()) == 0) link_ = link;
    }
    ~ArchiveLink() {
        if (!link_.empty()) ::unlink(link_.c_str());
    }
    ArchiveLink(const ArchiveLink&) = delete;
    ArchiveLink& operator=(const ArchiveLink&) = delete;

private:
    std::string link_;
};

}  // namespace

ArchiveMemberReader::ArchiveMemberReader(TOrvStarter& archiver, TOrvFileCtrl& files, const narvil::ProgramFolders& folders)
    : archiver_(archiver), files_(files), folders_(folders) {
    archiver_.SetCommandPath(folders_.archiver + "Rar.exe");
    archiver_.WhileWaiting = PaintExposedWindows;
}

std::string ArchiveMemberReader::FolderOf(const AnsiString& name) const {
    const std::string own = folders_.userArchives;
    return !own.empty() && IsFile(own + plat::toNativePath(name)) ? own : folders_.data;
}

void ArchiveMemberReader::Read(const AnsiString& archive, const AnsiString& arguments, const AnsiString& member,
                               TStrings& lines) {
    const std::string folder = FolderOf(archive);
    const std::string work = narvil::WorkFolderFor(folder, folders_);
    const std::string name = plat::toNativePath(archive);
    const ArchiveLink link(work == folder ? "" : folder + name, work + name);
    // The member is named bare, relative to the working folder, whose path Windows-1251 may not spell.
    if (const int error = plat::setCurrentFolder(work))
        throw EFOpenError(FileOpenErrorText(plat::fromNativePath(work + plat::toNativePath(member)), error));
    // A file of that name from before would otherwise pass for the member when the archiver fails.
    files_.DeleteFiles(member);
    archiver_.SetDefaultDirPath(work);
    archiver_.SetParameters(arguments);
    archiver_.Execute();
    // A waited-for start keeps its process handle until the next start.
    const bool started = archiver_.Process().valid();
    if (!started && OnStartFailure)
        OnStartFailure(Exception(plat::cp1251("Не удалось запустить архиватор «") +
                                 plat::fromNativePath(archiver_.Command()) + plat::cp1251("»: ") +
                                 SystemErrorText(archiver_.SystemError())));
    try {
        lines.LoadFromFile(member);
    } catch (const EFOpenError& e) {
        files_.DeleteFiles(member);
        if (!started) throw EArchiverStartError(e.Message);
        throw;
    } catch (...) {
        files_.DeleteFiles(member);
        throw;
    }
    files_.DeleteFiles(member);
}
