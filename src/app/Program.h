// The program's start: the application object, its title and the five windows in their order.
#pragma once

namespace narvil {

// Sets the application's title and creates its windows in their order.
void CreateProgramWindows();
// Creates the windows and runs the event loop until the program ends.
void RunProgram();

}  // namespace narvil
