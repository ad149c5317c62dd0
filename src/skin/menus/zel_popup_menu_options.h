// How the popup levels of a menu appear: the show effect, translucency and drop shadow of their
// windows, stored in the descriptions of menu bars and popup menus.
#pragma once
#include "skin/controls/zel_window_options.h"

class TZelPopupMenuOptions : public TZelFormOptions {};
