#pragma once
// Word wrapping for texts drawn in a box: where the lines of a text break at a width, decided once
// from the plain glyphs so that every pass drawn for the text (the fill, its outline) breaks in the
// same places. Lines break at spaces; a word wider than the box keeps a line of its own rather than
// being cut; the text's own line breaks stay.
#include <functional>
#include <string>
#include <string_view>

namespace engine::sdl {

// The text with each space where a line ends replaced by a line break. `measure` gives the width
// of one line in the same unit as `width`; a width of 0 or less breaks only at the text's own breaks.
std::string BreakLines(std::string_view text, int width,
                       const std::function<int(const std::string&)>& measure);

}  // namespace engine::sdl
