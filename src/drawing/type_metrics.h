// How wide the pictures' type sets a text, so that a label is sized to its
// circle and a title to its picture before any renderer sees them. The type
// is DejaVu Sans, named first in every picture: librsvg draws it on a Debian
// machine, and a reader's narrower sans-serif (Liberation Sans, Arial) only
// leaves more room.
#pragma once

#include <string_view>

namespace korvu::svg {

inline constexpr std::string_view FontFamily = "DejaVu Sans, Verdana, sans-serif";

enum class Weight { Normal, Bold };

// The advance of the text at `size` pixels, in pixels: "G#" in bold at 10 ->
// 16.6. A character the table lacks counts as a whole em.
double TextWidth(std::string_view text, double size, Weight weight = Weight::Normal);

// Of the type's size: the capitals' height, and how far above and below the
// baseline a browser measures a text's box.
inline constexpr double CapHeight = 0.729;
inline constexpr double Ascent = 0.928;
inline constexpr double Descent = 0.236;

// Whether a label set at `size` lies inside a circle of `radius` under an
// outline of `stroke`: the box of its capitals centred on the circle's
// centre, with half a pixel to spare.
bool FitsCircle(std::string_view label, double size, Weight weight, double radius, double stroke);

// The baseline's drop below a circle's centre that centres the capitals on it.
int LabelDrop(int size);

}  // namespace korvu::svg
