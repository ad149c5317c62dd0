/*
 * Parses classic argument lines, converts paths between Windows-1251 and native UTF-8, and starts
 * programs or documents without a shell. shellExecute checks the verb and folder, finds the file
 * through locate, then hands either the program itself or xdg-open with the document to spawn.
 * spawn forks and execs, and learns of a failed exec through a close-on-exec pipe. Started
 * children go into a table keyed by pid, which waitProcess, processExitCode and closeProcess read
 * through collect. A handle closed while its process still runs leaves the pid on a forgotten
 * list, reaped on later starts and closes.
 */
#include "platform/os/shell.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "platform/os/codepage.h"

namespace fs = std::filesystem;

namespace plat {

// --- Command line ---

std::vector<std::string> splitCommandLine(std::string_view line) {
    // Example: a "b c" d\"e gives [a, b c, d"e]. An empty pair "" still yields one empty argument,
    // because every argument reached is pushed.
    std::vector<std::string> args;
    std::size_t i = 0;
    const auto blank = [&](std::size_t k) { return line[k] == ' ' || line[k] == '\t'; };
    while (true) {
        while (i < line.size() && blank(i)) ++i;
        if (i >= line.size()) break;
        std::string arg;
        bool quoted = false;
        // Inside quotes blanks are kept, so an unclosed quote runs to the end of the line.
        while (i < line.size() && (quoted || !blank(i))) {
            std::size_t slashes = 0;
            while (i < line.size() && line[i] == '\\') ++slashes, ++i;
            if (i < line.size() && line[i] == '"') {
                arg.append(slashes / 2, '\\');
                if (slashes % 2) {
                    arg += '"';
                } else if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    arg += '"';  // "" inside quotes is a literal quote
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                arg.append(slashes, '\\');
                if (i < line.size() && (quoted || !blank(i))) arg += line[i++];
            }
        }
        args.push_back(std::move(arg));
    }
    return args;
}

// --- Paths ---

std::string toNativePath(std::string_view path1251) {
    // Only separators change, after the code-page conversion; a drive prefix such as C: stays in
    // the name.
    std::string native = cp1251ToUtf8(path1251);
    for (char& c : native)
        if (c == '\\') c = '/';
    return native;
}

std::string fromNativePath(std::string_view utf8) { return utf8ToCp1251(utf8); }

std::string currentDirectory() {
    std::error_code ec;
    // On failure current_path returns an empty path, so the result is "".
    return fromNativePath(fs::current_path(ec).string());
}

std::string programFolderPath() {
    std::error_code ec;
    // If the link cannot be read, exe is empty and the result is just "/".
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return exe.parent_path().string() + '/';
}

std::string programDirectory() { return fromNativePath(programFolderPath()); }

int setCurrentFolder(const std::string& nativeFolder) {
    std::error_code ec;
    fs::current_path(nativeFolder, ec);
    // For the system category this is the errno value, and 0 on success.
    return ec.value();
}

// --- Processes ---

namespace {

// ended is set once the status is collected or lost; status is the raw waitpid status.
struct ChildProcess {
    bool ended = false;
    int status = 0;
};

// Started processes by pid, until their handles are closed.
std::unordered_map<int, ChildProcess>& childProcesses() {
    static std::unordered_map<int, ChildProcess> table;
    return table;
}

// Processes whose handles were closed while they ran; reaped when they end so no zombies stay.
std::vector<int>& forgottenProcesses() {
    static std::vector<int> pids;
    return pids;
}

// A pid leaves the list when waitpid reaps it or reports ECHILD; a pid still running stays for the
// next call.
void reapForgotten() {
    std::erase_if(forgottenProcesses(), [](int pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

// Collects the process's status if it has ended (waiting for it when `block`).
void collect(int pid, ChildProcess& child, bool block) {
    // Under WNOHANG a running child gives r == 0, which leaves ended false.
    if (child.ended) return;
    int status = 0;
    pid_t r;
    do {
        r = waitpid(pid, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == pid) {
        child.ended = true;
        child.status = status;
    } else if (r < 0) {
        child.ended = true;  // someone else reaped it; the exit status is lost
    }
}

// Example: a child killed by signal 15 gives 143; any other status gives 0.
std::uint32_t exitCodeOf(int status) {
    if (WIFEXITED(status)) return std::uint32_t(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return 128u + std::uint32_t(WTERMSIG(status));
    return 0;
}

int startErrorOf(int err) {
    switch (err) {
        case ENOENT: return shellerr::FileNotFound;
        case ENOTDIR: return shellerr::PathNotFound;
        case EACCES: case EPERM: return shellerr::AccessDenied;
        case ENOEXEC: case ELIBBAD: return shellerr::BadFormat;
        default: return shellerr::OutOfMemory;
    }
}

// Keeps errno as systemError and leaves the handle empty (pid 0).
StartResult failedStart(int err) { return {false, startErrorOf(err), err, {}}; }

bool isDirectory(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Folders fail the S_ISREG test, so shellExecute sends them to the viewer.
bool isExecutableFile(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool exists(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + '/' + name;
}

// An executable found by name on PATH.
std::optional<std::string> findOnPath(const std::string& name) {
    // Empty entries mean the current folder. With PATH=/bin::/usr/bin it checks /bin/name, ./name,
    // then /usr/bin/name.
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        std::size_t colon = rest.find(':');
        std::string folder(rest.substr(0, colon));
        std::string candidate = joinPath(folder.empty() ? "." : folder, name);
        if (isExecutableFile(candidate)) return candidate;
        if (colon == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

// Starts `program` with `args` (UTF-8) and reports a failed exec as a failed start.
StartResult spawn(const std::string& program, const std::vector<std::string>& args,
                  const std::optional<std::string>& workingDir, bool hidden) {
    // argv points into program and args, which outlive the execv below.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int devNull = -1;
    // With hidden set, descriptors 0..2 are pointed at /dev/null in the child.
    if (hidden && (devNull = open("/dev/null", O_RDWR | O_CLOEXEC)) < 0) return failedStart(errno);
    int report[2];
    // On a successful exec the write end closes with no data, so the parent reads EOF; a failure
    // writes 8 bytes.
    if (pipe2(report, O_CLOEXEC) != 0) {
        if (devNull >= 0) close(devNull);
        return failedStart(errno);
    }

    pid_t pid = fork();
    if (pid == 0) {
        // Child: only async-signal-safe calls from here on.
        int failure[2] = {0, 0};  // {stage, errno}: stage 1 is the working folder, 2 the exec
        if (hidden) {
            setsid();
            for (int fd = 0; fd <= 2; ++fd) {
                // If devNull is itself 0, 1 or 2, dup2 onto itself would not clear close-on-exec,
                // so it is cleared directly.
                if (devNull == fd) fcntl(fd, F_SETFD, 0);
                else dup2(devNull, fd);
            }
        }
        // Blocked signals survive both fork and exec, so the child's mask is emptied first.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        if (workingDir && chdir(workingDir->c_str()) != 0) {
            failure[0] = 1, failure[1] = errno;
        } else {
            // execv does not search PATH, so program must already be a path.
            execv(program.c_str(), argv.data());
            failure[0] = 2, failure[1] = errno;
        }
        ssize_t written = write(report[1], failure, sizeof failure);
        (void)written;
        // _exit skips the exit handlers and the stdio buffers copied from the parent.
        _exit(127);
    }
    // Saved now, because the close calls below may overwrite errno.
    int forkErrno = errno;
    // Until the parent closes its copy of the write end, the read below could never see EOF.
    close(report[1]);
    if (devNull >= 0) close(devNull);
    if (pid < 0) {
        close(report[0]);
        return failedStart(forkErrno);
    }

    int failure[2] = {0, 0};
    ssize_t got;
    do {
        got = read(report[0], failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    // A full 8-byte report means the exec failed. The child is waited for so that no zombie stays,
    // and it is not tracked.
    if (got == ssize_t(sizeof failure)) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        StartResult failed = failedStart(failure[1]);
        // A failed chdir becomes PathNotFound whatever its errno; systemError still holds the
        // errno.
        if (failure[0] == 1) failed.error = shellerr::PathNotFound;
        return failed;
    }
    // Registered only after a successful exec; an old entry under a reused pid is replaced.
    childProcesses()[pid] = ChildProcess{};
    return {true, 0, 0, ProcessHandle{pid}};
}

// Only verb is lowered, so name must be given in lower case.
bool verbIs(const std::string& verb, std::string_view name) {
    if (verb.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (lowerCp1251(verb[i]) != name[i]) return false;
    return true;
}

// Where a relative program or document name is looked for: the given folder, then the current one.
std::optional<std::string> locate(const std::string& file, const std::optional<std::string>& folder) {
    // file must be non-empty, which shellExecute checks first. Bare names with no '/' fall back to
    // PATH.
    if (file.front() == '/') return exists(file) ? std::optional(file) : std::nullopt;
    if (folder && exists(joinPath(*folder, file))) return joinPath(*folder, file);
    if (exists(file)) return file;
    if (file.find('/') == std::string::npos) return findOnPath(file);
    return std::nullopt;
}

}  // namespace

StartResult shellExecute(const StartInfo& info) {
    reapForgotten();
    // An executable opened with edit, print or explore goes to the viewer and does not run.
    const bool open = info.verb.empty() || verbIs(info.verb, "open");
    const bool viewerVerb = verbIs(info.verb, "edit") || verbIs(info.verb, "print") || verbIs(info.verb, "explore");
    if (!open && !viewerVerb) return {false, shellerr::NoAssociation, EINVAL, {}};

    std::optional<std::string> folder;
    if (!info.directory.empty()) {
        folder = info.directory;
        // The folder is checked before the file, so a missing folder reports PathNotFound.
        if (!isDirectory(*folder)) return {false, shellerr::PathNotFound, ENOENT, {}};
    }
    const std::string& file = info.file;
    if (file.empty()) return failedStart(ENOENT);
    std::optional<std::string> found = locate(file, folder);
    if (!found) {
        // Example: "docs/a.txt" with no docs folder gives PathNotFound, and a missing "a.txt"
        // gives FileNotFound.
        const fs::path wanted = file.front() == '/' || !folder ? fs::path(file) : fs::path(*folder) / file;
        const bool parentMissing = wanted.has_parent_path() && !isDirectory(wanted.parent_path().string());
        return {false, parentMissing ? shellerr::PathNotFound : shellerr::FileNotFound, ENOENT, {}};
    }

    const bool hidden = info.show == ShowMode::Hidden;
    if (open && isExecutableFile(*found)) {
        std::vector<std::string> args;
        // Each argument is converted on its own; file is already native and is not converted.
        for (const auto& a : splitCommandLine(info.parameters)) args.push_back(cp1251ToUtf8(a));
        // A relative program name must survive the change of folder in the child.
        std::string program = found->front() == '/' ? *found : fs::absolute(*found).string();
        return spawn(program, args, folder, hidden);
    }
    // A document (or a folder): its associated viewer opens it.
    std::optional<std::string> viewer = documentOpener();
    if (!viewer) return {false, shellerr::NoAssociation, ENOENT, {}};
    // Made absolute because the child may chdir before the viewer reads it.
    std::string document = found->front() == '/' ? *found : fs::absolute(*found).string();
    // The viewer gets the document as its only argument, so info.parameters are not used here.
    return spawn(*viewer, {document}, folder, hidden);
}

std::optional<std::string> documentOpener() { return findOnPath("xdg-open"); }

bool waitProcess(ProcessHandle& p, int timeoutMs) {
    auto it = childProcesses().find(p.pid);
    // An unknown pid (closed or never started) counts as ended.
    if (it == childProcesses().end()) return true;
    ChildProcess& child = it->second;
    if (timeoutMs < 0) {
        collect(p.pid, child, true);
        return true;
    }
    // The child runs in real time whatever clock the display keeps, so the wait uses the real clock.
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    // The pause starts at 1 ms and doubles to a 20 ms cap (1, 2, 4, 8, 16, 20...). It never
    // exceeds the time left.
    long pauseNs = 1'000'000;
    while (true) {
        collect(p.pid, child, false);
        if (child.ended) return true;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        long elapsedMs = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1'000'000;
        if (elapsedMs >= timeoutMs) return false;
        long leftNs = (timeoutMs - elapsedMs) * 1'000'000L;
        timespec pause{0, std::min(pauseNs, leftNs)};
        nanosleep(&pause, nullptr);
        pauseNs = std::min(pauseNs * 2, 20'000'000L);
    }
}

std::uint32_t processExitCode(ProcessHandle& p) {
    auto it = childProcesses().find(p.pid);
    // Unknown handles give 0; a running process gives kStillActive.
    if (it == childProcesses().end()) return 0;
    collect(p.pid, it->second, false);
    return it->second.ended ? exitCodeOf(it->second.status) : kStillActive;
}

void closeProcess(ProcessHandle& p) {
    auto it = childProcesses().find(p.pid);
    if (it != childProcesses().end()) {
        collect(p.pid, it->second, false);
        // Still running: its pid moves to the forgotten list so it is reaped later.
        if (!it->second.ended) forgottenProcesses().push_back(p.pid);
        childProcesses().erase(it);
    }
    // Zeroing makes valid() false, and a second close finds nothing.
    p.pid = 0;
    reapForgotten();
}

}  // namespace plat
