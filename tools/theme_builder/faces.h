// The raised face that every pressable part of "Sentinel X" shares (push buttons, scroll arrows and
// thumbs, spin, combo box and tool bar buttons, header items), so that states read the same everywhere.
#pragma once
#include "paint.h"

enum class FaceState { Normal, Hot, Pressed, Disabled, Focused };
// The state of frame `index` of an image whose frames repeat every `cycle` states in this order.
inline FaceState faceState(int index, int cycle) { return FaceState(index % cycle); }

// The face inside f: a rounded border, a vertical gradient and, when focused, an inner ring.
// Pixels outside the rounded border are keyed when keyCorners is set.
void paintFace(TZelBitmap& bmp, const plat::Rect& f, FaceState state, double radius, bool keyCorners = true);

enum class Direction { Up, Down, Left, Right };
// A small filled arrow centred in f, in the text colour of the state.
void paintArrow(TZelBitmap& bmp, const plat::Rect& f, Direction direction, FaceState state, double size = 4.0);
// Three short grip lines across the middle of f.
void paintGrip(TZelBitmap& bmp, const plat::Rect& f, bool vertical, FaceState state);
themepaint::Rgb glyphColor(FaceState state);
