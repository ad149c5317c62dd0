#include "app/HelpFile.h"
#include "platform/os/codepage.h"
#include "runtime/SysUtils.h"

namespace narvil {

namespace {

bool recordedOnly = false;

std::vector<AnsiString>& recorded() {
    static std::vector<AnsiString> files;
    return files;
}

}  // namespace

void SetHelpRequestsRecordedOnly(bool v) { recordedOnly = v; }

const std::vector<AnsiString>& RecordedHelpRequests() { return recorded(); }

void OpenHelpFile(TOrvStarter& starter) {
    const AnsiString folder = plat::programDirectory();
    const AnsiString file = folder + "Help.chm";
    if (!FileExists(file)) throw Exception(plat::cp1251("Файл справки «") + file + plat::cp1251("» не найден"));
    if (!plat::documentOpener())
        throw Exception(plat::cp1251("Справку нечем открыть: в системе нет программы xdg-open"));
    if (recordedOnly) {
        recorded().push_back(file);
        return;
    }

    starter.SetDefaultDir(folder);
    starter.SetCommand(file);
    // The opener is watched, so that it is reaped when it ends and a failure does not go unseen.
    starter.OnFinished = [&starter](TObject*) {
        if (starter.ExitCode() != 0)
            throw Exception(plat::cp1251("Справку не удалось открыть: программа просмотра завершилась с кодом ") +
                            IntToStr(starter.ExitCode()) +
                            plat::cp1251(". Установите программу для просмотра файлов CHM, например xchm"));
    };
    starter.Execute();
    if (!starter.Process().valid())
        throw Exception(plat::cp1251("Справку не удалось открыть: ошибка запуска ") + IntToStr(starter.ErrorCode()));
}

}  // namespace narvil
