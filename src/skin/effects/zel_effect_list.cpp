/*
 * Builds the fixed table of built-in effects in registry order. Member binds a family routine to
 * an edge profile at compile time so it fits the four-argument mask type; Guarded and GuardedMoves
 * wrap the fill, noise and move routines the same way. Every wrapper skips a grid with no cells,
 * so the routines behind them only see a width and height of at least one. Fade, Moves and Manual
 * fill the one slot that matches the kind, and BuiltinEffects hands out a view of the constexpr
 * array.
 */
#include "skin/effects/zel_effect_list.h"

#include <array>

#include "skin/effects/zel_effect_families.h"

namespace zeleffect {

namespace {

// One procedure per member: its family's routine with the member's edge profile.
template <TZelFamilyProc Family, TZelEdge Edge>
void Member(std::uint8_t* mask, int width, int height, int p) {
    // Each instantiation is its own function, so Member<LinesDiagonal, kSmooth> and
    // Member<LinesDiagonal, kSlide> are distinct pointers, which the registry's duplicate check
    // relies on.
    if (width > 0 && height > 0) Family(mask, width, height, p, Edge);
}

template <TEffectMaskProc Proc>
void Guarded(std::uint8_t* mask, int width, int height, int p) {
    if (width > 0 && height > 0) Proc(mask, width, height, p);
}

template <TEffectMoveProc Proc>
void GuardedMoves(TZelCellMove* moves, int width, int height, int p) {
    if (width > 0 && height > 0) Proc(moves, width, height, p);
}

// The Kind written here is what ProcOf reads to choose the slot; the other two slots stay null.
constexpr TZelEffectEntry Fade(const char* name, TEffectMaskProc proc) { return {name, 0, proc, nullptr, nullptr}; }
constexpr TZelEffectEntry Moves(const char* name, TEffectMoveProc proc) { return {name, 1, nullptr, proc, nullptr}; }
constexpr TZelEffectEntry Manual(const char* name, TEffectManualProc proc) { return {name, 2, nullptr, nullptr, proc}; }

constexpr TZelEdge kSmooth = TZelEdge::Smooth, kSlide = TZelEdge::Slide, kFade = TZelEdge::Fade;

// This order is the registry's order and the index range of the random choice. Bare names must
// stay distinct in ASCII letter case, or registration throws. Each name is listed with its prefix,
// e.g. "[ FADE ] - SmoothDiagonal"; Slide and Push are registered unwrapped.
constexpr std::array kBuiltinEffects = {
    Fade("SmoothDiagonal", Member<LinesDiagonal, kSmooth>),
    Fade("SmoothDiagonalIn", Member<LinesDiagonalIn, kSmooth>),
    Fade("SmoothDiagonalOut", Member<LinesDiagonalOut, kSmooth>),
    Fade("SmoothDown", Member<LinesDown, kSmooth>),
    Fade("SmoothIn", Member<LinesIn, kSmooth>),
    Fade("SmoothOut", Member<LinesOut, kSmooth>),
    Fade("SmoothCrossOut", Member<CrossOut, kSmooth>),
    Fade("SmoothCrossIn", Member<CrossIn, kSmooth>),
    Fade("SmoothRectIn", Member<RectIn, kSmooth>),
    Fade("SmoothRectOut", Member<RectOut, kSmooth>),
    Fade("SlideDiagonal", Member<LinesDiagonal, kSlide>),
    Fade("SlideDiagonalIn", Member<LinesDiagonalIn, kSlide>),
    Fade("SlideDiagonalOut", Member<LinesDiagonalOut, kSlide>),
    Fade("SlideDown", Member<LinesDown, kSlide>),
    Fade("SlideIn", Member<LinesIn, kSlide>),
    Fade("SlideOut", Member<LinesOut, kSlide>),
    Fade("SlideCrossOut", Member<CrossOut, kSlide>),
    Fade("SlideCrossIn", Member<CrossIn, kSlide>),
    Fade("SlideRectOut", Member<RectOut, kSlide>),
    Fade("SlideRectIn", Member<RectIn, kSlide>),
    Fade("Fade", Guarded<FillFade>),
    Fade("FadeDiagonal", Member<LinesDiagonal, kFade>),
    Fade("FadeDiagonalIn", Member<LinesDiagonalIn, kFade>),
    Fade("FadeDiagonalOut", Member<LinesDiagonalOut, kFade>),
    Fade("FadeDown", Member<LinesDown, kFade>),
    Fade("FadeIn", Member<LinesIn, kFade>),
    Fade("FadeOut", Member<LinesOut, kFade>),
    Fade("FadeCrossOut", Member<CrossOut, kFade>),
    Fade("FadeCrossIn", Member<CrossIn, kFade>),
    Fade("FadeRectOut", Member<RectOut, kFade>),
    Fade("FadeRectIn", Member<RectIn, kFade>),
    Fade("Pixel", Guarded<Pixel>),
    Fade("Pixel fade", Guarded<PixelFade>),
    Fade("Pixel line", Guarded<PixelLine>),
    Fade("CircleSlideOut", Member<CircleOut, kSlide>),
    Fade("CircleFadeOut", Member<CircleOut, kFade>),
    Fade("CircleSmoothOut", Member<CircleOut, kSmooth>),
    Fade("CircleSlideIn", Member<CircleIn, kSlide>),
    Fade("CircleFadeIn", Member<CircleIn, kFade>),
    Fade("CircleSmoothIn", Member<CircleIn, kSmooth>),
    Fade("CircleSlide", Member<CircleCorner, kSlide>),
    Fade("CircleFade", Member<CircleCorner, kFade>),
    Fade("CircleSmooth", Member<CircleCorner, kSmooth>),
    Fade("DiamondSlideIn", Member<DiamondIn, kSlide>),
    Fade("DiamondFadeIn", Member<DiamondIn, kFade>),
    Fade("DiamondSmoothIn", Member<DiamondIn, kSmooth>),
    Fade("DiamondSlideOut", Member<DiamondOut, kSlide>),
    Fade("DiamondFadeOut", Member<DiamondOut, kFade>),
    Fade("DiamondSmoothOut", Member<DiamondOut, kSmooth>),
    Fade("RotateSlide", Member<Rotate, kSlide>),
    Fade("RotateFade", Member<Rotate, kFade>),
    Fade("RotateSmooth", Member<Rotate, kSmooth>),
    Fade("Stream", Guarded<Stream>),
    Fade("Plasma", Guarded<Plasma>),
    Moves("Interlace", GuardedMoves<Interlace>),
    Moves("Corner", GuardedMoves<Corner>),
    Manual("Slide", Slide),
    Manual("Push", Push),
};
// Adding or removing an entry needs this count changed too.
static_assert(kBuiltinEffects.size() == 58);

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const TZelEffectEntry> BuiltinEffects() { return kBuiltinEffects; }

}  // namespace zeleffect
