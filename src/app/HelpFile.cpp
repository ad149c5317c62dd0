/*
 * Opens the program's Help.chm through the given starter. In recording mode it only appends the
 * file's path to a process-wide list instead. Two checks run first, in this order: the file must
 * be a regular file, and a document opener must exist. Either failure throws Exception before
 * anything starts, so recording mode still reports them. The recorded list is a function-local
 * static, created on first use and kept for the life of the process.
 */
#include "app/HelpFile.h"
#include <filesystem>
#include "app/ProgramFolders.h"
#include "platform/os/codepage.h"
#include "platform/os/shell.h"
#include "runtime/SysUtils.h"

namespace narvil {

namespace {

// Set by SetHelpRequestsRecordedOnly and read by each later OpenHelpFile call.
bool recordedOnly = false;

std::vector<AnsiString>& recorded() {
    static std::vector<AnsiString> files;
    return files;
}

}  // namespace

void SetHelpRequestsRecordedOnly(bool v) { recordedOnly = v; }

const std::vector<AnsiString>& RecordedHelpRequests() { return recorded(); }

void OpenHelpFile(TOrvStarter& starter) {
    const std::string folder = TheProgramFolders().data;
    const std::string file = folder + "Help.chm";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw Exception(plat::cp1251("Файл справки «") + plat::fromNativePath(file) + plat::cp1251("» не найден"));
    if (!plat::documentOpener())
        throw Exception(plat::cp1251("Справку нечем открыть: в системе нет программы xdg-open"));
    if (recordedOnly) {
        recorded().push_back(plat::fromNativePath(file));
        return;
    }

    starter.SetDefaultDirPath(folder);
    starter.SetCommandPath(file);
    // The opener is watched, so that it is reaped when it ends and a failure does not go unseen.
    starter.OnFinished = [&starter](TObject*) {
        if (starter.ExitCode() != 0)
            throw Exception(plat::cp1251("Справку не удалось открыть: программа просмотра завершилась с кодом ") +
                            IntToStr(starter.ExitCode()) +
                            plat::cp1251(". Установите программу для просмотра файлов CHM, например xchm"));
    };
    starter.Execute();
    // An invalid process right after Execute means the start itself failed, and the starter's
    // error code is reported.
    if (!starter.Process().valid())
        throw Exception(plat::cp1251("Справку не удалось открыть: ошибка запуска ") + IntToStr(starter.ErrorCode()));
}

}  // namespace narvil
