// File-name masks with the classic desktop wildcards, shared by file operations and file lists.
#pragma once
#include <string_view>

namespace plat {

// Whether a Windows-1251 file name (no folder) matches a mask: '*' stands for any run of characters,
// '?' for exactly one, letter case is ignored. As on the classic desktop, a mask ending in ".*" also
// matches names without a dot ("*.*" matches everything), and a mask ending in a lone "." matches
// only names without a dot ("*." matches "readme", not "a.txt").
bool matchesMask(std::string_view name, std::string_view mask);

}  // namespace plat
