/*
 * Registers the popup options class under TZelFormOptions, with no properties of its own.
 */
#include "skin/menus/zel_popup_menu_options.h"

#include "runtime/ClassRegistry.h"

static const bool registered = RegisterClass<TZelPopupMenuOptions>("TZelPopupMenuOptions", "TZelFormOptions").Done();
