#include "app/catalogue/ArchiveMemberReader.h"
#include "platform/window/user.h"

namespace {

// While the archiver runs, windows uncovered or newly shown are painted; all other input waits.
void PaintExposedWindows() {
    plat::Message m;
    while (plat::peekMessage(m, plat::PeekFlags::Remove, plat::msg::Paint, plat::msg::Paint)) plat::dispatchMessage(m);
}

}  // namespace

ArchiveMemberReader::ArchiveMemberReader(TOrvStarter& archiver, TOrvFileCtrl& files, const AnsiString& folder)
    : archiver_(archiver), files_(files), folder_(folder) {
    archiver_.SetDefaultDir(folder_);
    archiver_.SetCommand(folder_ + "Rar.exe");
    archiver_.WhileWaiting = PaintExposedWindows;
}

void ArchiveMemberReader::Read(const AnsiString& arguments, const AnsiString& member, TStrings& lines) {
    const AnsiString path = folder_ + member;
    // A file of that name from before would otherwise pass for the member when the archiver fails.
    files_.DeleteFiles(path);
    archiver_.SetParameters(arguments);
    archiver_.Execute();
    // A waited-for start keeps its process handle until the next start.
    const bool started = archiver_.Process().valid();
    try {
        lines.LoadFromFile(path);
    } catch (const EFOpenError& e) {
        files_.DeleteFiles(path);
        if (!started) throw EArchiverStartError(e.Message);
        throw;
    } catch (...) {
        files_.DeleteFiles(path);
        throw;
    }
    files_.DeleteFiles(path);
}
