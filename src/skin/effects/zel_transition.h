// Running transitions: up to 201 at once, each in a slot, all stepped by one 20 ms timer that runs
// exactly while a slot is active. A slot's clock advances 20 ms per tick plus the time the tick
// spent composing, so slow frames are skipped over rather than slowing the transition down.
#pragma once

class TCanvas;
class TZelBitmap;
class TZelAnimationRec;

inline constexpr int kTransitionSlotCount = 201;

// Plays from a to b at (x, y) of the canvas, in the given slot (-1: the lowest free one). Returns
// the slot, or -1 when none is free. Nothing starts, though the slot is returned, when an image is
// missing or empty, the two differ in size or the effect name names no effect. The images and the
// record must outlive the transition; the record is read only here.
int StartTransition(TCanvas* canvas, int x, int y, TZelBitmap* a, TZelBitmap* b, TZelAnimationRec* animation,
                    int slot = -1);
// Starts in a free slot and handles the application's messages until the last frame is drawn.
void RunTransition(TCanvas* canvas, int x, int y, TZelBitmap* a, TZelBitmap* b, TZelAnimationRec* animation);
// The same, but only timers and paints are handled meanwhile: keys and clicks stay queued for
// whoever takes input next (a popup menu's own loop, once it is open), so none is lost to the
// window under it while it appears.
void RunTransitionHoldingInput(TCanvas* canvas, int x, int y, TZelBitmap* a, TZelBitmap* b,
                               TZelAnimationRec* animation);
// Ends the slot's transition, first drawing the whole final image when asked and the canvas has a
// device context.
void StopTransition(int slot, bool drawFinal);
bool IsTransitionActive(int slot);
bool AnyTransitionActive();
int FindFreeTransitionSlot();
// A free slot kept for one owner (a button) until released; -1 when none is free.
int ReserveTransitionSlot();
void ReleaseTransitionSlot(int slot);
