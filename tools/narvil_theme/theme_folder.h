// A packed theme laid out as a folder that an author can edit: the description as theme.ini, one
// PNG per image named by its key, and theme.txt with the theme's name on the first line and then
// one line per image in stream order: its key, a tab, and its flags ("transparent", "alphablend").
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "skin/themes/theme_msux_stream.h"

namespace themefolder {

// Whole files; each raises std::runtime_error naming the file that could not be read or written.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
// The packed form of a theme written to a file.
void WriteTheme(const std::filesystem::path& path, std::string_view name, std::string_view iniText,
                const TZelBitmapList& images);

// Refuses, with std::runtime_error naming it, an image name that cannot be a file name, holds a
// control character, or is given twice (letter case ignored, as the theme looks images up).
void CheckImageNames(const std::vector<std::string_view>& names);

// Checks every image name before anything is written; raises std::runtime_error naming the file
// that could not be written.
void Unpack(const msux::TPackedContent& content, const std::filesystem::path& folder);
// Checks every image name first; raises std::runtime_error naming the file and what is wrong with it.
msux::TPackedContent Pack(const std::filesystem::path& folder);

}  // namespace themefolder
