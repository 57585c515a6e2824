#include "engine/sdl/DamagedAreas.h"

#include "engine/sdl/DrawCalls.h"

namespace engine::sdl {
namespace {

// Boxes closer than this many pixels become one: each box costs a pass over the frame's calls, and
// two boxes that nearly touch save next to no pixels.
constexpr int kJoin = 8;
// More boxes than this are drawn as the one box round them all (a burst of sparks).
constexpr size_t kMaxBoxes = 32;

bool Near(const SDL_Rect& a, const SDL_Rect& b) {
    const SDL_Rect grown{a.x - kJoin, a.y - kJoin, a.w + 2 * kJoin, a.h + 2 * kJoin};
    return SDL_HasIntersection(&grown, &b);
}

// Adds area to boxes, joining it with every box near it (and those near the union, in turn).
void Add(std::vector<SDL_Rect>& boxes, SDL_Rect area) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < boxes.size(); ++i)
            if (Near(boxes[i], area)) {
                SDL_UnionRect(&area, &boxes[i], &area);
                boxes.erase(boxes.begin() + static_cast<long>(i));
                joined = true;
                break;
            }
    }
    boxes.push_back(area);
}

void AddCall(std::vector<SDL_Rect>& boxes, const DrawCalls& calls, size_t call, const SDL_Rect& canvas) {
    const SDL_Rect bounds = calls.Bounds(call);
    if (SDL_Rect inside; SDL_IntersectRect(&bounds, &canvas, &inside)) Add(boxes, inside);
}

// Grows the boxes over every triangle of a call they would cut that is not the same cut, to a fixed
// point: a box grown may reach another such triangle, or another box.
void GrowOverUncuttable(const DrawCalls& frame, const SDL_Rect& canvas, std::vector<SDL_Rect>& boxes) {
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < frame.size() && !grew; ++i) {
            if (frame.ClipExact(i)) continue;
            const SDL_Rect bounds = frame.Bounds(i);
            for (size_t b = 0; b < boxes.size(); ++b) {
                SDL_Rect grown = boxes[b];
                if (!SDL_HasIntersection(&bounds, &grown) || !frame.GrowOverCutTriangles(i, canvas, grown))
                    continue;
                boxes.erase(boxes.begin() + static_cast<long>(b));
                Add(boxes, grown);
                grew = true;
                break;
            }
        }
    }
}

long Pixels(const std::vector<SDL_Rect>& boxes) {
    long pixels = 0;
    for (const SDL_Rect& box : boxes)
        pixels += static_cast<long>(box.w) * box.h;
    return pixels;
}

}  // namespace

bool FindDamagedAreas(const DrawCalls& frame, const DrawCalls& previous, size_t same, const SDL_Rect& canvas,
                      long maxPixels, std::vector<SDL_Rect>& boxes) {
    boxes.clear();
    const size_t end = frame.CommonSuffix(previous, same);
    const bool paired = frame.size() == previous.size();
    // The boxes never overlap, and each step only adds to what they cover: once they cover too much,
    // so will the boxes at the end (a whole board moving gives up after a few of its calls).
    for (size_t i = same; i + end < frame.size(); ++i) {
        // Frames of as many calls are compared call by call: a call the same as the one at its place
        // in the frame before draws the same pixels after the same calls. Otherwise every call between
        // the common start and end may differ.
        if (paired && frame.Same(i, previous, i)) continue;
        AddCall(boxes, frame, i, canvas);
        if (paired) AddCall(boxes, previous, i, canvas);
        if (Pixels(boxes) > maxPixels) return false;
    }
    if (!paired)
        for (size_t i = same; i + end < previous.size(); ++i) {
            AddCall(boxes, previous, i, canvas);
            if (Pixels(boxes) > maxPixels) return false;
        }
    if (boxes.size() > kMaxBoxes) {
        SDL_Rect all = boxes.front();
        for (const SDL_Rect& box : boxes)
            SDL_UnionRect(&all, &box, &all);
        boxes.assign(1, all);
    }
    GrowOverUncuttable(frame, canvas, boxes);
    return Pixels(boxes) <= maxPixels;
}

}  // namespace engine::sdl
