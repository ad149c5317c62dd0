// The program's five windows on the headless back end, for benchmarks that drive them: the progress
// window's timer is stopped, so that each benchmark fills the catalogue itself.
#pragma once
#include <stdexcept>
#include <string>

#include "app/Program.h"
#include "app/Unit2.h"
#include "platform/platform.h"

inline void StartHeadlessProgram() {
    std::string error;
    plat::PlatformOptions options;
    options.headless = true;
    if (!plat::initializePlatform(options, error)) throw std::runtime_error(error);
    narvil::CreateProgramWindows();
    Form2->Timer1->SetEnabled(false);
}
