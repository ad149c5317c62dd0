/*
 * Runs image transitions in a fixed array of slots driven by one 20 ms platform timer.
 * StartTransition checks the images and effect, snapshots the animation settings, builds a work
 * bitmap and prepares the frame, then arms the timer. On each tick, TransitionTick steps every
 * slot: StepTransition redraws the start image into the work bitmap, composes the frame at the
 * current percentage, draws it to the canvas and stops the slot at 100. StopTransition can draw
 * the final image, then frees the work bitmap and disarms the timer once no slot is active.
 */
#include "skin/effects/zel_transition.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>

#include "platform/os/clock.h"
#include "platform/window/user.h"
#include "runtime/Application.h"
#include "runtime/Controls.h"
#include "runtime/Graphics.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_transition_frame.h"

namespace {

// Timer period, and also the milliseconds each tick adds to an active slot's elapsed time,
// whatever the real delay was.
constexpr std::uint32_t kTickMs = 20;

struct TransitionSlot {
    bool Active = false;
    bool Busy = false;  // a frame of this slot is being composed
    // Set by ReserveTransitionSlot so that FindFreeTransitionSlot skips the slot; a
    // StartTransition given this index explicitly still uses it.
    bool Reserved = false;
    float Elapsed = 0;  // milliseconds
    // The caller's images and record; the slot never frees them, so they must outlive the
    // transition.
    TZelBitmap* StartImage = nullptr;
    TZelBitmap* FinalImage = nullptr;
    TZelAnimationRec* Animation = nullptr;
    // Created on the first start and reused afterwards; StepTransition reads only this copy, so
    // edits to the caller's record during a run change neither timing nor effect.
    std::unique_ptr<TZelAnimationRec> Settings;  // the record as it was at the start
    // Built on each start and reset on stop; StepTransition and StopTransition do nothing while it
    // is null.
    std::unique_ptr<TZelBitmap> Work;
    TZelTransitionFrame Frame;
    TCanvas* Canvas = nullptr;
    int X = 0, Y = 0;
};

// The effects are registered before the first slot exists.
struct TransitionState {
    TransitionState() { EffectProcs(); }
    std::array<TransitionSlot, kTransitionSlotCount> Slots;
    std::uintptr_t Timer = 0;  // 0 while off
};

TransitionState& State() {
    static TransitionState state;
    return state;
}

TransitionSlot* SlotAt(int slot) {
    if (slot < 0 || slot >= kTransitionSlotCount) return nullptr;
    return &State().Slots[std::size_t(slot)];
}

// Elapsed seconds over the performance counter, less the cost of reading the counter.
class TZelTimer {
public:
    // Two back-to-back reads measure the counter's own cost, which Seconds subtracts.
    TZelTimer() {
        const std::int64_t first = plat::performanceCounter();
        overhead_ = plat::performanceCounter() - first;
        frequency_ = plat::performanceFrequency();
    }
    void Start() { start_ = plat::performanceCounter(); }
    void Stop() { stop_ = plat::performanceCounter(); }
    float Seconds() const { return float((long double)(stop_ - start_ - overhead_) / frequency_); }

private:
    std::int64_t start_ = 0, stop_ = 0, frequency_ = 1, overhead_ = 0;
};

void TransitionTick();

// The timer is armed only on the change from off to on, so a start while it runs keeps its beat.
void UpdateTimer() {
    TransitionState& state = State();
    const bool wanted = AnyTransitionActive();
    if (wanted && !state.Timer) {
        state.Timer = plat::setTimer(nullptr, 0, kTickMs, [](plat::HWnd, std::uintptr_t, std::uint32_t) {
            TransitionTick();
        });
    } else if (!wanted && state.Timer) {
        plat::killTimer(nullptr, state.Timer);
        state.Timer = 0;
    }
}

class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

void StepTransition(int index) {
    TransitionSlot& slot = *SlotAt(index);
    if (!slot.Active || !slot.StartImage || !slot.FinalImage || !slot.Work) return;
    // Time is counted before the Busy check, so a tick that re-enters while a frame is being
    // composed still advances the clock without composing a second frame.
    slot.Elapsed += float(kTickMs);
    if (slot.Busy) return;
    const BusyScope busy(slot.Busy);
    // Example: Time 1000 ms and Elapsed 500.01 give 50.001, so p is 50; an overrun past Time is
    // capped at 100.
    const long double progress = (long double)slot.Elapsed / slot.Settings->Time() * 100;
    const int p = std::min(zeleffect::RoundHalfEven(progress), 100);
    // The work bitmap starts every frame as a fresh copy of the start image, so effects that shift
    // or blend its content never build on the previous frame.
    slot.StartImage->DrawTo(*slot.Work, 0, 0);
    slot.Frame.Compose(*slot.Work, *slot.FinalImage, *slot.Settings, p);
    if (slot.Canvas && slot.Canvas->Handle()) slot.Work->Draw(*slot.Canvas->Handle(), slot.X, slot.Y);
    // The 100 frame has just been drawn, so no separate final draw is needed.
    if (p >= 100) StopTransition(index, false);
}

// A frame that fails ends its transition and is reported once, after the tick; the other slots
// go on.
void TransitionTick() {
    TZelTimer watch;
    watch.Start();
    std::exception_ptr failure;
    for (int i = 0; i < kTransitionSlotCount; ++i) {
        try {
            StepTransition(i);
        } catch (...) {
            StopTransition(i, false);
            if (!failure) failure = std::current_exception();
        }
    }
    watch.Stop();
    const float spent = watch.Seconds() * 1000;
    // The cost of the tick itself is added to every slot, including inactive ones, whose Elapsed
    // is reset on the next start.
    for (TransitionSlot& slot : State().Slots) slot.Elapsed += spent;
    if (!failure) return;
    // Rethrown inside a try so that HandleMessageException runs in a catch block, with the first
    // failure as the current exception.
    try {
        std::rethrow_exception(failure);
    } catch (...) {
        HandleMessageException();
    }
}

void CopySettings(const TZelAnimationRec& from, TZelAnimationRec& to) {
    to.SetEnabled(from.Enabled());
    to.SetTime(from.Time());
    to.SetResolution(from.Resolution());
    to.SetTileCount(from.TileCount());
    to.SetEffect(from.Effect());
    to.SetRotation(from.Rotation());
}

bool HasPixels(const TZelBitmap* image) {
    return image && !image->Empty() && image->Width() > 0 && image->Height() > 0;
}

}  // namespace

int StartTransition(TCanvas* canvas, int x, int y, TZelBitmap* a, TZelBitmap* b, TZelAnimationRec* animation,
                    int slot) {
    // With -1 and no free slot, SlotAt(-1) is null and -1 is returned.
    if (slot == -1) slot = FindFreeTransitionSlot();
    TransitionSlot* target = SlotAt(slot);
    if (!target) return -1;
    // Ends whatever runs in this slot without drawing its final image.
    StopTransition(slot, false);
    target->StartImage = a;
    target->FinalImage = b;
    target->Animation = animation;
    // Invalid input still returns the slot, but it stays inactive, so the Run loops return at
    // once.
    if (!animation || !HasPixels(a) || !HasPixels(b) || a->Width() != b->Width() || a->Height() != b->Height())
        return slot;
    const TZelResolvedEffect effect = ResolveEffect(EffectProcs(), animation->Effect());
    if (!effect.Playable()) return slot;

    if (!target->Settings) target->Settings = std::make_unique<TZelAnimationRec>(nullptr);
    CopySettings(*animation, *target->Settings);
    target->Work = std::make_unique<TZelBitmap>();
    target->Work->SetSize(a->Width(), a->Height());
    a->DrawTo(*target->Work, 0, 0);
    target->Frame.Prepare(effect, *animation, a->Width(), a->Height());
    target->Elapsed = 0.01f;
    target->Active = true;
    target->Busy = false;
    target->Canvas = canvas;
    target->X = x;
    target->Y = y;
    UpdateTimer();
    return slot;
}

void RunTransition(TCanvas* canvas, int x, int y, TZelBitmap* a, TZelBitmap* b, TZelAnimationRec* animation) {
    const int slot = StartTransition(canvas, x, y, a, b, animation, -1);
    // Blocks until the transition ends; every queued message is processed meanwhile, so input and
    // other timers keep working.
    while (IsTransitionActive(slot)) {
        Application->ProcessMessages();
        if (IsTransitionActive(slot)) plat::waitForTimer();
    }
}

void RunTransitionHoldingInput(TCanvas* canvas, int x, int y, TZelBitmap* a, TZelBitmap* b,
                               TZelAnimationRec* animation) {
    const int slot = StartTransition(canvas, x, y, a, b, animation, -1);
    // Only timer and paint messages are dispatched; other input waits in the queue until the
    // transition ends.
    while (IsTransitionActive(slot)) {
        plat::Message m;
        while (IsTransitionActive(slot) && (plat::peekMessage(m, plat::PeekFlags::Remove, plat::msg::Timer, plat::msg::Timer) ||
                                            plat::peekMessage(m, plat::PeekFlags::Remove, plat::msg::Paint, plat::msg::Paint)))
            plat::dispatchMessage(m);
        if (IsTransitionActive(slot)) plat::waitForTimer();
    }
}

void StopTransition(int slot, bool drawFinal) {
    TransitionSlot* target = SlotAt(slot);
    if (!target || !target->Active || !target->StartImage || !target->FinalImage || !target->Work) return;
    // Composes the final image onto the work bitmap, so the canvas is left showing the end state.
    if (drawFinal && target->Canvas && target->Canvas->Handle()) {
        target->Frame.ComposeFinal(*target->Work, *target->FinalImage);
        target->Work->Draw(*target->Canvas->Handle(), target->X, target->Y);
    }
    target->Frame.Release();
    target->Work.reset();
    target->Active = false;
    UpdateTimer();
}

bool IsTransitionActive(int slot) {
    const TransitionSlot* target = SlotAt(slot);
    return target && target->Active;
}

bool AnyTransitionActive() {
    const auto& slots = State().Slots;
    return std::any_of(slots.begin(), slots.end(), [](const TransitionSlot& s) { return s.Active; });
}

int FindFreeTransitionSlot() {
    const auto& slots = State().Slots;
    const auto free = std::find_if(slots.begin(), slots.end(), [](const TransitionSlot& s) {
        return !s.Active && !s.Reserved;
    });
    // -1 when every slot is active or reserved.
    return free == slots.end() ? -1 : int(free - slots.begin());
}

int ReserveTransitionSlot() {
    const int slot = FindFreeTransitionSlot();
    // When no slot is free, SlotAt(-1) is null, nothing is reserved and -1 is returned.
    if (TransitionSlot* target = SlotAt(slot)) target->Reserved = true;
    return slot;
}

void ReleaseTransitionSlot(int slot) {
    if (TransitionSlot* target = SlotAt(slot)) target->Reserved = false;
}
