/*
 * These tests check Windows-style command-line splitting, the conversion between backslash paths
 * and native paths, and the starting of programs through shellExecute. The Processes fixture gives
 * each test its own scratch folder and builds executable scripts and hidden StartInfo values. Each
 * started process goes through shellExecute, then waitProcess and processExitCode, then
 * closeProcess, which invalidates the handle. Documents are opened by whatever xdg-open PATH
 * finds. Failed starts are checked for their classic error codes and a non-zero system error.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/os/shell.h"
#include "platform/os/codepage.h"
#include "temp_folder.h"

using namespace plat;
namespace fs = std::filesystem;

TEST(CommandLine, SplitsByTheClassicRules) {
    struct Case {
        std::string line;
        std::vector<std::string> args;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"  \t ", {}},
        {"e -y -pSecret a.oop 0.txt", {"e", "-y", "-pSecret", "a.oop", "0.txt"}},
        {"  a\t\tb  ", {"a", "b"}},
        {R"("a b" c)", {"a b", "c"}},
        {R"(a"b c"d)", {"ab cd"}},
        {R"("" x "")", {"", "x", ""}},
        {R"("")", {""}},
        {R"(a\b c:\dir\ d)", {R"(a\b)", R"(c:\dir\)", "d"}},
        {R"(a\"b)", {R"(a"b)"}},
        {R"(a\\"b c")", {R"(a\b c)"}},
        {R"(a\\\"b)", {R"(a\"b)"}},
        {R"(a\\\\"b")", {R"(a\\b)"}},
        {R"("a""b" c)", {R"(a"b)", "c"}},
        {R"("a b)", {"a b"}},  // an open quote runs to the end
        {R"("a b\")", {R"(a b")"}},
        {"trailing\\", {"trailing\\"}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitCommandLine(c.line), c.args) << c.line;
}

TEST(Paths, NativeConversion) {
    // Backslashes become slashes. The test passes cp1251 in and compares with a UTF-8 literal, so
    // the text is also converted from cp1251 to UTF-8.
    EXPECT_EQ(toNativePath(cp1251("папка\\файл.txt")), "папка/файл.txt");
    EXPECT_EQ(toNativePath("C:\\x"), "C:/x");  // a drive has no meaning here
    EXPECT_EQ(fromNativePath("папка/файл"), cp1251("папка/файл"));
    const std::string dir = programDirectory();
    ASSERT_FALSE(dir.empty());
    // The program directory ends in a slash, so a file name can be appended to it directly.
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(fs::is_directory(toNativePath(dir)));
    EXPECT_EQ(toNativePath(currentDirectory()), fs::current_path().string());
}

class Processes : public ::testing::Test {
protected:
    // An executable script in the scratch folder.
    std::string script(const std::string& name, const std::string& body) {
        fs::path p = dir_ / name;
        std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
        // owner_all replaces the permissions with read, write and execute for the owner only,
        // which is what makes the script runnable.
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    }

    static StartInfo hidden(const std::string& file, const std::string& parameters = "") {
        StartInfo s;
        s.file = file;
        s.parameters = parameters;
        s.show = ShowMode::Hidden;
        return s;
    }

    TempFolder scratch_;
    // Members are initialised in declaration order. dir_ is declared after scratch_, so it binds
    // to a folder that already exists.
    const fs::path& dir_ = scratch_.path();
};

TEST_F(Processes, ExitCodesOfHiddenPrograms) {
    struct Case {
        std::string file, parameters;
        std::uint32_t exitCode;
    };
    // sh is found through PATH. A shell killed by signal 9 is reported as 128 + 9 = 137, as a
    // shell would report it.
    for (const Case& c : {Case{"/bin/true", "", 0}, {"/bin/sh", "-c \"exit 3\"", 3}, {"sh", "-c \"kill -9 $$\"", 137}}) {
        StartResult r = shellExecute(hidden(c.file, c.parameters));
        ASSERT_TRUE(r.ok) << c.file << " error " << r.error;
        ASSERT_TRUE(r.process.valid());
        EXPECT_TRUE(waitProcess(r.process, -1));
        EXPECT_EQ(processExitCode(r.process), c.exitCode) << c.parameters;
        closeProcess(r.process);
        // Closing clears the handle, so it is no longer valid.
        EXPECT_FALSE(r.process.valid());
    }
}

TEST_F(Processes, ArgumentsWorkingFolderAndNoTerminal) {
    // The script records its arguments (one a line), its folder and whether stdin is a terminal.
    const std::string prog = script("args.sh",
                                    "for a in \"$@\"; do echo \"[$a]\"; done > out.txt; pwd >> out.txt; "
                                    "test -t 0 && echo tty >> out.txt; cat >> out.txt");
    // The three parameters are a quoted pair of words, x\"y (which yields x"y) and "" (which
    // yields an empty argument). They are written in cp1251 but must reach the script as UTF-8.
    StartInfo s = hidden("args.sh", cp1251("\"два слова\" x\\\"y \"\""));
    s.directory = dir_.string();
    StartResult r = shellExecute(s);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_TRUE(waitProcess(r.process, 10000));
    EXPECT_EQ(processExitCode(r.process), 0u);
    closeProcess(r.process);
    std::ifstream in(dir_ / "out.txt");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // No tty line appears and cat adds nothing, so stdin is neither a terminal nor a source of
    // input. The folder is compared in canonical form because pwd may report the path with
    // symlinks resolved.
    EXPECT_EQ(text, "[два слова]\n[x\"y]\n[]\n" + fs::canonical(dir_).string() + "\n");
}

TEST_F(Processes, RunningProcessIsStillActiveUntilItEnds) {
    StartResult r = shellExecute(hidden("/bin/sleep", "0.3"));
    ASSERT_TRUE(r.ok);
    // Before the exit, the exit code reads kStillActive, and a zero-timeout wait returns false at
    // once.
    EXPECT_EQ(processExitCode(r.process), kStillActive);
    EXPECT_FALSE(waitProcess(r.process, 0));
    EXPECT_TRUE(waitProcess(r.process, 10000));
    EXPECT_EQ(processExitCode(r.process), 0u);
    closeProcess(r.process);
}

// The third field of /proc/<pid>/stat is the process state, and Z marks an ended process that
// nobody has reaped.
static bool isZombie(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField, name, state;
    stat >> pidField >> name >> state;
    return state == "Z";
}

TEST_F(Processes, ClosedRunningProcessIsReapedLater) {
    StartResult r = shellExecute(hidden("/bin/sleep", "0.05"));
    ASSERT_TRUE(r.ok);
    const int pid = r.process.pid;
    closeProcess(r.process);  // still running: forgotten now, reaped once it has ended
    // Polls up to 400 × 5 ms, that is 2 s, for the closed process to end and become a zombie.
    for (int i = 0; i < 400 && !isZombie(pid); ++i) usleep(5000);
    ASSERT_TRUE(isZombie(pid));
    ProcessHandle none;
    closeProcess(none);  // any later start or close reaps
    // After the reap the pid no longer exists, so kill with signal 0 fails.
    EXPECT_EQ(kill(pid, 0), -1);
}

TEST_F(Processes, DocumentsOpenInTheAssociatedViewer) {
    const std::string oldPath = getenv("PATH");
    // The fake viewer writes its first argument to opened.txt.
    script("xdg-open", "echo \"$1\" > \"" + (dir_ / "opened.txt").string() + "\"");
    std::ofstream(dir_ / "Help.chm") << "help";
    // PATH is reduced to the scratch folder, so the fake xdg-open is the only one found.
    setenv("PATH", dir_.c_str(), 1);
    StartInfo doc = hidden((dir_ / "Help.chm").string());
    StartResult r = shellExecute(doc);
    const bool ended = r.ok && waitProcess(r.process, 10000);
    closeProcess(r.process);
    fs::remove(dir_ / "xdg-open");
    StartResult noViewer = shellExecute(doc);
    // PATH is restored before any ASSERT runs, so a failing assertion cannot leave the environment
    // broken for later tests.
    setenv("PATH", oldPath.c_str(), 1);

    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_TRUE(ended);
    std::ifstream in(dir_ / "opened.txt");
    std::string opened;
    std::getline(in, opened);
    EXPECT_EQ(opened, (dir_ / "Help.chm").string());
    // Once the viewer is removed, opening the document has nothing to run it and reports
    // NoAssociation.
    EXPECT_FALSE(noViewer.ok);
    EXPECT_EQ(noViewer.error, shellerr::NoAssociation);
}

TEST_F(Processes, FailedStartsReportTheClassicErrors) {
    const std::string notExecutable = (dir_ / "plain.txt").string();
    std::ofstream(notExecutable) << "text";
    const std::string badFormat = (dir_ / "bad.bin").string();
    std::ofstream(badFormat) << "no interpreter line";
    // The file is executable but has no interpreter line, which is reported as BadFormat.
    fs::permissions(badFormat, fs::perms::owner_all);

    struct Case {
        StartInfo info;
        int error;
    };
    StartInfo missingFolder = hidden("/bin/true");
    missingFolder.directory = (dir_ / "nowhere").string();
    StartInfo unknownVerb = hidden("/bin/true");
    unknownVerb.verb = "properties";
    StartInfo tooLong = hidden("/bin/true");
    // A single argument of 200,000 characters is longer than the system accepts for one argument.
    tooLong.parameters = std::string(200'000, 'x');  // longer than one argument may be
    const std::vector<Case> cases = {
        {hidden((dir_ / "missing.exe").string()), shellerr::FileNotFound},
        {hidden("narvil-no-such-program"), shellerr::FileNotFound},
        {hidden((dir_ / "no" / "dir" / "x").string()), shellerr::PathNotFound},
        {missingFolder, shellerr::PathNotFound},
        {hidden(badFormat), shellerr::BadFormat},
        {unknownVerb, shellerr::NoAssociation},
        {hidden(""), shellerr::FileNotFound},
        // A reason without a code of its own: never 0, which a caller would read as success.
        {tooLong, 8},
    };
    for (const auto& c : cases) {
        StartResult r = shellExecute(c.info);
        EXPECT_FALSE(r.ok) << c.info.file;
        EXPECT_EQ(r.error, c.error) << c.info.file;
        EXPECT_NE(r.systemError, 0) << c.info.file;  // the system's own reason, for the message
        EXPECT_FALSE(r.process.valid()) << c.info.file;
    }
}
