/*
 * Runs a program through fork and execvp inside workingFolder and waits for it, retrying the wait
 * after a signal; a child that cannot enter the folder or start the program exits with 127.
 */
#include "run_program.h"
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

int runProgram(const std::vector<std::string>& argv, const std::filesystem::path& workingFolder) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (chdir(workingFolder.c_str()) == 0) execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
