// Where a skinned frame meets the menus: its system menu shown as a popup menu, and the menu bar
// that takes shortcut keys and keyboard activation.
#include "skin/controls/zel_default_form.h"

// The popup menus are not part of the skin yet: the system menu shows nothing and no menu bar
// takes keys, so Alt and F10 fall through to the window.
void TZelDefaultForm::OpenSystemMenu(const std::vector<TZelSystemMenuEntry>&, plat::Point) {}

bool TZelDefaultForm::MenuBarShortCut(const TWMKey&) { return false; }

bool TZelDefaultForm::MenuBarKeyMenu(char) { return false; }
