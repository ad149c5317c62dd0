// TOrvObject: the base of the Orv components' companion objects (gradient, text effect, fill,
// bevel); each tells its owner of every change, the way the canvas objects do.
#pragma once
#include "runtime/Graphics.h"

class TOrvObject : public TGraphicsObject {};
