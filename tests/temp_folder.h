// A scratch folder for one test, removed with its contents; optionally the current folder while
// it lives.
#pragma once
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
public:
    // With a `leaf`, the folder is one of that name inside a fresh one (a name of the test's choice).
    explicit TempFolder(const std::string& leaf = "") {
        std::string pattern = (std::filesystem::temp_directory_path() / "narvil_test.XXXXXX").string();
        if (mkdtemp(pattern.data())) root_ = path_ = pattern;
        if (!leaf.empty()) std::filesystem::create_directory(path_ /= leaf);
    }
    ~TempFolder() {
        if (!previous_.empty()) std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    void enter() {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

private:
    std::filesystem::path root_, path_, previous_;
};
