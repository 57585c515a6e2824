#pragma once
// Pointer events as components receive them. A component implements the handler interfaces it
// wants; the event system sends a press to the nearest handler at or above the topmost touch-taking
// graphic under the pointer, drags and the release to that same handler (even when the pointer has
// left it), and a click to the nearest click handler when the release is over the pressed object.
#include "engine/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels
    Vec2 pressPosition;  // screen pixels, where the press began
    Vec2 delta;          // screen pixels since the last event
    int touchCount = 1;  // fingers on the screen when the event was made (a release counts its own)
    GameObject* pressed = nullptr;  // the object that took the press (for the length of the call)
    GameObject* hit = nullptr;      // the topmost touch-taking object under the pointer, if any
    float scrollDelta = 0;          // wheel notches of a scroll; positive away from the player
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// The mouse wheel over the handler's object (the nearest scroll handler above the topmost
// touch-taking graphic under the mouse).
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
