#pragma once
// The event system: turns pointer and key input into press, drag, release and click events for the
// topmost touch-taking element under the pointer.
//
// Input arrives as events (from the SDL backend, a script or a test), is queued, and is handled in
// order in the input phase of the next frame. The mouse is finger 0. Hit-testing walks what is drawn,
// topmost first (DrawList::Walk reversed, so drawing order and touch order never disagree), and
// picks the first active graphic that takes touches and whose rectangle holds the point. Opacity
// does not matter: a fully transparent panel still catches touches, which is how invisible blockers
// work; only raycastTarget and a CanvasGroup with blocksRaycasts false let touches through.
//
// A press goes to the nearest IPointerDownHandler at or above the hit graphic; drags and the release
// go to what the press found (the nearest IDragHandler and IPointerUpHandler above the hit graphic),
// even when the pointer has left it. A click goes to the nearest IPointerClickHandler above the hit
// graphic when the release finds the same one. Handlers are held as Refs, so a handler that destroys
// its own object or another handler is safe.
//
// Keys go, in the input phase, to the IKeyHandlers whose objects a click could reach (no dialog
// lies over them), then to focus navigation over the buttons (engine/FocusNavigator); the back key (Esc on
// the desktop) that nobody took is read by polling: BackPressedThisFrame() is true for the frame whose input
// phase handled it, like a key-down test in Update.
//
// A recording takes the input before it is queued (SetCapture) and hands it back through Inject,
// so the live run and its replay see the very same input in the very same frames.
#include <deque>
#include <functional>
#include <map>

#include "engine/FocusNavigator.h"
#include "engine/Keys.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/TouchTargets.h"

namespace engine {

class Component;
class GameObject;

// One input as it arrives: a pointer event in screen pixels, or a key.
struct InputEvent {
    enum class Kind { Down, Move, Up, Key, Scroll };
    Kind kind = Kind::Down;
    int pointerId = 0;
    Vec2 position;
    Key key = Key::Back;
    float scroll = 0;  // wheel notches, positive away from the player
};

// A component that plays by keyboard. OnKey returns true when it used the key, which then goes no
// further. Only handlers whose object a click at its centre could reach are asked.
class IKeyHandler {
  public:
    virtual ~IKeyHandler() = default;
    virtual bool OnKey(Key key) = 0;
};

class EventSystem {
  public:
    EventSystem() : focus_(*this) {}

    static EventSystem& Current();  // the current world's event system

    // Screen pixels (window, y down). Queued for the next input phase.
    void PointerDown(int pointerId, Vec2 screen);
    void PointerMove(int pointerId, Vec2 screen);
    void PointerUp(int pointerId, Vec2 screen);
    void KeyDown(Key key);
    void BackKey() { KeyDown(Key::Back); }
    // The mouse wheel turned by this many notches with the mouse at a screen point.
    void Scroll(Vec2 screen, float notches);
    // The press of this pointer ends without a click, wherever it is let go: a scroll took it over.
    void CancelClick(int pointerId);

    // While a capture is set, input from outside goes to it instead of the queue; Inject queues
    // an input past the capture.
    using Capture = std::function<void(const InputEvent&)>;
    void SetCapture(Capture capture) { capture_ = std::move(capture); }
    void Inject(const InputEvent& input) { queue_.push_back(input); }

    // Handles the queued events in order (the frame loop calls it in the input phase).
    void ProcessFrame();

    bool BackPressedThisFrame() const { return backPressed_; }
    int touchCount() const { return static_cast<int>(pointers_.size()); }
    bool IsPointerDown(int pointerId) const { return pointers_.contains(pointerId); }
    // The last position seen for a pointer (pressed or not), in screen pixels.
    Vec2 PointerPosition(int pointerId = 0) const;

    // The object of the topmost touch-taking graphic under a screen point, or nullptr.
    GameObject* Raycast(Vec2 screen) const;
    // Whether a click at the centre of the object's rectangle would land on it or on something
    // under it in the tree (false when a dialog or a blocker lies over it).
    bool IsReachable(const GameObject& object) const;
    // What a click at a screen point would reach: the nearest click handler above the topmost
    // touch-taking graphic there, or nullptr.
    Component* ClickTargetAt(Vec2 screen) const;

    // Keyboard focus over the buttons (keys no handler took go to it).
    FocusNavigator& focus() { return focus_; }
    const FocusNavigator& focus() const { return focus_; }

  private:
    struct Pointer {
        Vec2 pressPosition, position;
        Ref<GameObject> pressed;  // the object that took the press (a down handler's, or the hit one)
        Ref<Component> downHandler, dragHandler, upHandler, clickHandler;
    };

    void Press(int pointerId, Vec2 screen);
    void Move(int pointerId, Vec2 screen);
    void Release(int pointerId, Vec2 screen, bool allowClick);
    void HandleKey(Key key);
    void Submit(const InputEvent& input);
    PointerEventData MakeData(int pointerId, const Pointer& p, Vec2 screen) const;

    std::deque<InputEvent> queue_;
    Capture capture_;
    FocusNavigator focus_;
    std::map<int, Pointer> pointers_;  // fingers that are down
    std::map<int, Vec2> lastPositions_;
    bool backPressed_ = false;
    mutable TouchTargets touchTargets_;  // Raycast's, kept for its storage
};

}  // namespace engine
