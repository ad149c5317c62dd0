/*
 * Registers the single bevel mode, then the bevel class with its settable Mode, so a layout can
 * name both.
 */
#include "components/OrvBevel.h"
#include "runtime/ClassRegistry.h"

static const bool registered = RegisterEnum<TOrvBevelMode>({{"bmCustom", TOrvBevelMode::bmCustom}}) &&
                               RegisterClass<TOrvBevel>("TOrvBevel", "TGraphicsObject")
                                   .Property("Mode", &TOrvBevel::SetMode)
                                   .Done();
