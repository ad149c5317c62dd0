// The effects built into the program, in the order in which the registry lists them. Each entry
// carries exactly one procedure, the one its kind calls for.
#pragma once
#include <cstdint>
#include <span>

#include "skin/effects/zel_effect_procs.h"

struct TZelEffectEntry {
    const char* Name;    // bare name, without the kind prefix
    std::uint8_t Kind;   // 0 FADE, 1 SLIDE, 2 MANUAL
    TEffectMaskProc Mask;
    TEffectMoveProc Move;
    TEffectManualProc Manual;
};

namespace zeleffect {

std::span<const TZelEffectEntry> BuiltinEffects();

}  // namespace zeleffect
