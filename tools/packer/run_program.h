// Runs a program with an argument vector (no shell) and waits for it.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Returns the program's exit code, or -1 when it could not be started or did not exit normally.
int runProgram(const std::vector<std::string>& argv, const std::filesystem::path& workingFolder);
