// The program's start: the application object, its title and the five windows in their order.
#pragma once

namespace narvil {

// Creates the application's windows in their order and runs the event loop until the program ends.
void RunProgram();

}  // namespace narvil
