// A theme link that carries a theme of the tests' own, so that a control drawn through its link
// needs no current theme.
#pragma once
#include "skin/themes/zel_theme.h"

template <class T>
class TTestThemeLink : public TZelCustomThemeLink {
public:
    using TZelCustomThemeLink::TZelCustomThemeLink;
    TZelTheme* Theme() const override { return &theme; }
    mutable T theme;
};
