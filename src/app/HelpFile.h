// Help → "Справочная система": Help.chm of the program's data folder, opened through a launcher in the
// viewer that its type is associated with.
#pragma once
#include <vector>
#include "components/OrvStarter.h"

namespace narvil {

// Checks that Help.chm and a program that opens documents exist, and raises an error naming what
// is missing; then starts the opener through `starter` without waiting for it. An opener that ends
// with a code other than 0 is reported when the starter's watch sees it end.
void OpenHelpFile(TOrvStarter& starter);

// On the virtual screen a viewer has nowhere to show: OpenHelpFile checks as usual, then only
// records the file it would open.
void SetHelpRequestsRecordedOnly(bool recordedOnly);
const std::vector<AnsiString>& RecordedHelpRequests();  // Windows-1251 paths, oldest first

}  // namespace narvil
