// Where a skinned control composes its paint: straight on the target, in a bitmap of its own, or
// in the one skin bitmap that every control of the process shares.
#pragma once
#include <functional>

#include "platform/types.h"

class TCanvas;
class TZelBitmap;

enum class TZelPerformance { pfNoBuffer, pfSharedBuffer, pfDoubleBuffer };

// Runs paint with canvas drawing on a buffer of the given size when performance asks for one, then
// copies the buffer to the context the canvas had; without a buffer paint draws on it directly.
// The buffer starts with undefined pixels: paint covers all of them.
void ZelPaintBuffered(TCanvas& canvas, plat::Size size, TZelPerformance performance,
                      const std::function<void()>& paint);

// The process-wide buffer, grown to the largest size asked for.
TZelBitmap& ZelSharedBuffer(plat::Size atLeast);
