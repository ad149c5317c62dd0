// The open menu levels in the script dump: one line per tracking level, the outermost first.
//
//     menu level=<n> bounds=<x>,<y>,<w>,<h> current=<i> items=["a","b"]
//
// bounds   the level's client area on the screen (the bar, or the popup window)
// current  the current item's position among the listed items, -1 for none
// items    the captions of the level's visible items
#pragma once
#include <string>

std::string ZelDumpMenuLevels();
