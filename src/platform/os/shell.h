// Shell services: starting programs, file operations, opening documents.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Splits an argument line into arguments by the classic desktop command-line rules (blanks separate
// arguments, double quotes group, backslashes escape quotes only in front of them).
std::vector<std::string> splitCommandLine(std::string_view line);

// Failure codes of a program start (the classic shell's error numbers, all at most 32, never 0: a
// caller reads 0 as a start that went well). OutOfMemory also stands for any reason without a code.
namespace shellerr {
constexpr int OutOfMemory = 8, FileNotFound = 2, PathNotFound = 3, AccessDenied = 5, BadFormat = 11,
              NoAssociation = 31;
}  // namespace shellerr

enum class ShowMode { Hidden, Normal, Minimized, Maximized };

struct StartInfo {
    std::string verb = "open";   // "open": programs run, documents open in their viewer; "" as "open"
    std::string file;            // native path; relative to `directory` or the current folder
    std::string parameters;      // Windows-1251 argument line
    std::string directory;       // native path; "" keeps the current folder
    ShowMode show = ShowMode::Normal;
};

// A started process; the handle stays valid until closed.
struct ProcessHandle {
    int pid = 0;
    bool valid() const { return pid > 0; }
};

struct StartResult {
    bool ok = false;
    int error = 0;          // shellerr code when !ok
    int systemError = 0;    // the system's error number (errno) when !ok
    ProcessHandle process;  // when ok and the start made a process
};

// Starts a program (or opens a document) without any shell: the argument line is split into
// arguments and converted to UTF-8. Hidden programs get no terminal (stdin, stdout, stderr are null).
StartResult shellExecute(const StartInfo& info);
// The program that opens a document in the viewer associated with its type (xdg-open on PATH), if
// there is one; native path.
std::optional<std::string> documentOpener();
// Waits up to timeoutMs (negative: forever); true when the process has ended.
bool waitProcess(ProcessHandle& p, int timeoutMs);
// The exit code once ended; kStillActive while running.
constexpr std::uint32_t kStillActive = 259;
std::uint32_t processExitCode(ProcessHandle& p);
void closeProcess(ProcessHandle& p);  // forgets the handle (the process goes on)

// File operations. Paths are Windows-1251, '\' and '/' both separate folders.
// A drive prefix such as "C:" means nothing on this platform: it stays part of a relative name.
std::string toNativePath(std::string_view path1251);   // UTF-8 with '/'
std::string fromNativePath(std::string_view utf8);     // Windows-1251, separators kept
std::string currentDirectory();                        // Windows-1251, ends without separator
std::string programDirectory();                        // folder of the running program, ends with '/'
std::string programFolderPath();                       // the same, native
// Makes a native folder the process's current folder; the system's error number when it cannot, else 0.
int setCurrentFolder(const std::string& nativeFolder);

namespace fof {
constexpr unsigned MultiDestFiles = 0x0001, ConfirmMouse = 0x0002, Silent = 0x0004, RenameOnCollision = 0x0008,
                   NoConfirmation = 0x0010, WantMappingHandle = 0x0020, AllowUndo = 0x0040, FilesOnly = 0x0080,
                   SimpleProgress = 0x0100, NoConfirmMkdir = 0x0200, NoErrorUi = 0x0400;
}  // namespace fof
enum class FileOp { Move = 1, Copy = 2, Delete = 3, Rename = 4 };
// Error numbers of fileOperation (the classic platform's system error numbers).
namespace fileerr {
constexpr int FileNotFound = 2, PathNotFound = 3, AccessDenied = 5, InvalidParameter = 87, DiskFull = 112,
              AlreadyExists = 183, Failed = 1627;
}  // namespace fileerr
// from and to are lists of paths separated by NUL and ended by a double NUL.
// Returns 0 on success or an error number; `aborted` tells whether the user stopped it.
int fileOperation(FileOp op, std::string_view from, std::string_view to, unsigned flags, bool* aborted = nullptr);
// Moves a file or folder to the desktop's trash (freedesktop layout); false when it fails.
bool moveToTrash(const std::string& nativePath);

}  // namespace plat
