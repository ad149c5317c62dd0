// One archive's source folder (data/<archive>/, UTF-8) turned into the archive's members
// (Windows-1251, CR LF).
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

struct ArchiveMember {
    std::string name;     // "0.txt" or "<id>.txt"
    std::string content;  // Windows-1251 with CR LF
};

// Raised with a message that names the file and line at fault, and the place of a bad character.
class SourceError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads index.txt and every entry it names; the index member comes first.
std::vector<ArchiveMember> readArchiveSource(const std::filesystem::path& folder);
