#pragma once
// Where the picture of one frame can differ from the picture of the frame before, as a few
// rectangles of the canvas. Outside the bounds of every call that differs between the two frames
// (old and new), both frames put the same calls on every pixel, so the window already shows the new
// frame there. The rectangles are kept apart: a dragged piece and a hand pointing at the tray far
// below it are two small boxes, not one box over everything between them.
//
// A call that would put other pixels inside a clip than drawn whole (a stretched or turned picture)
// is never cut: a box that reaches into one of its triangles grows over all of that triangle, and
// boxes that come to overlap become one. Its other triangles, wholly outside the box, draw nothing
// inside it.
#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine::sdl {

class DrawCalls;

// Fills boxes with the damaged areas (clipped to canvas, not overlapping), given that the first
// `same` calls of both frames are the same. False when they cover more than maxPixels together:
// redrawing that much in parts costs more than drawing the frame another way (boxes then holds the
// areas found so far, which already cover too much).
bool FindDamagedAreas(const DrawCalls& frame, const DrawCalls& previous, size_t same, const SDL_Rect& canvas,
                      long maxPixels, std::vector<SDL_Rect>& boxes);

}  // namespace engine::sdl
