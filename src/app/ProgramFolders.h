// Where the program's files lie, found from the program's own file and never from a fixed prefix.
// A portable program folder holds everything beside the program. An installed program,
// <prefix>/bin/narvil, finds the archiver in <prefix>/lib/narvil/ and the rest (sample archives,
// Help.chm) in <prefix>/share/narvil/; the layout is installed when that share folder exists.
// Paths are native (UTF-8) and end with '/'.
#pragma once
#include <string>

namespace narvil {

struct ProgramFolders {
    std::string data;          // the sample archives and Help.chm
    std::string archiver;      // Rar.exe
    std::string userArchives;  // archives of the user's own: $XDG_DATA_HOME/narvil/
    std::string cache;         // $XDG_CACHE_HOME/narvil/: where the archiver works when `data` is read-only
};

// The folders of a program whose file lies in `programFolder` (ending with '/'); the user's folders
// from the environment (XDG_DATA_HOME, XDG_CACHE_HOME, HOME).
ProgramFolders FoldersOfProgramIn(const std::string& programFolder);
// Of the running program, found once.
const ProgramFolders& TheProgramFolders();

// Where the archiver extracts members of the archives in `archiveFolder`: that folder when it can
// be written, otherwise the private cache folder, made with mode 0700 when missing.
std::string WorkFolderFor(const std::string& archiveFolder, const ProgramFolders& folders);

}  // namespace narvil
