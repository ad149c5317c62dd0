// Stand-ins for the built-in effects: the 58 names and kinds in registration order, each with a
// procedure of its own that draws nothing, for tests of the registry's rules.
#pragma once
#include <array>
#include <utility>

#include "skin/effects/zel_effect.h"

namespace standin {

struct Effect {
    const char* Name;
    TZelEffectKind Kind;
};

// Every name with its kind, in the order RegisterAll registers them; all are fades except the last
// four, two of kind ekSlide and two of ekManual.
inline constexpr std::array<Effect, 58> kEffects{{
    {"SmoothDiagonal", ekFade}, {"SmoothDiagonalIn", ekFade}, {"SmoothDiagonalOut", ekFade},
    {"SmoothDown", ekFade}, {"SmoothIn", ekFade}, {"SmoothOut", ekFade}, {"SmoothCrossOut", ekFade},
    {"SmoothCrossIn", ekFade}, {"SmoothRectIn", ekFade}, {"SmoothRectOut", ekFade},
    {"SlideDiagonal", ekFade}, {"SlideDiagonalIn", ekFade}, {"SlideDiagonalOut", ekFade},
    {"SlideDown", ekFade}, {"SlideIn", ekFade}, {"SlideOut", ekFade}, {"SlideCrossOut", ekFade},
    {"SlideCrossIn", ekFade}, {"SlideRectOut", ekFade}, {"SlideRectIn", ekFade}, {"Fade", ekFade},
    {"FadeDiagonal", ekFade}, {"FadeDiagonalIn", ekFade}, {"FadeDiagonalOut", ekFade},
    {"FadeDown", ekFade}, {"FadeIn", ekFade}, {"FadeOut", ekFade}, {"FadeCrossOut", ekFade},
    {"FadeCrossIn", ekFade}, {"FadeRectOut", ekFade}, {"FadeRectIn", ekFade}, {"Pixel", ekFade},
    {"Pixel fade", ekFade}, {"Pixel line", ekFade}, {"CircleSlideOut", ekFade},
    {"CircleFadeOut", ekFade}, {"CircleSmoothOut", ekFade}, {"CircleSlideIn", ekFade},
    {"CircleFadeIn", ekFade}, {"CircleSmoothIn", ekFade}, {"CircleSlide", ekFade},
    {"CircleFade", ekFade}, {"CircleSmooth", ekFade}, {"DiamondSlideIn", ekFade},
    {"DiamondFadeIn", ekFade}, {"DiamondSmoothIn", ekFade}, {"DiamondSlideOut", ekFade},
    {"DiamondFadeOut", ekFade}, {"DiamondSmoothOut", ekFade}, {"RotateSlide", ekFade},
    {"RotateFade", ekFade}, {"RotateSmooth", ekFade}, {"Stream", ekFade}, {"Plasma", ekFade},
    {"Interlace", ekSlide}, {"Corner", ekSlide}, {"Slide", ekManual}, {"Push", ekManual},
}};

// Each index N makes its own empty function, so every registered entry has a distinct procedure
// address even though none does anything.
template <int N>
void Mask(std::uint8_t*, int, int, int) {}
template <int N>
void Move(TZelCellMove*, int, int, int) {}
template <int N>
void Manual(TZelBitmap&, TZelBitmap&, const TZelAnimationRec&, int) {}

template <int N>
TZelEffectProc ProcOf(TZelEffectKind kind) {
    if (kind == ekSlide) return &Move<N>;
    if (kind == ekManual) return &Manual<N>;
    return &Mask<N>;
}

// The fold expression calls Register once per index, in table order, and passes the index as the
// template argument so the procedures stay distinct.
template <std::size_t... I>
void RegisterAll(TZelProcList& list, std::index_sequence<I...>) {
    (list.Register(kEffects[I].Name, ProcOf<int(I)>(kEffects[I].Kind)), ...);
}

// Registers all 58 entries into the given list.
inline void RegisterAll(TZelProcList& list) { RegisterAll(list, std::make_index_sequence<kEffects.size()>()); }

}  // namespace standin
