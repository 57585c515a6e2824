#pragma once
// The level map moved by hand: a finger or the mouse drags the map content up and down, and the
// mouse wheel moves it a step a notch. It goes as far as bringing the first or the last level's
// button to the map's middle, the range the scroll to the reached level moves in too. Either
// takes over from that scroll (the player's hand wins).
//
// A press that has wandered into a drag is no longer a tap: the level button under the finger when
// it lets go is not pressed, so scrolling never starts a level by accident.
//
// The keyboard's focus brings the map along: a level button focused near the top or the bottom of
// the view comes in from the edge, so the next row comes into view and the arrow keys reach it (the
// focus only goes to buttons a click could press, never to one hidden under the header or below the
// screen).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "screens/MainController.h"

class LevelMapScroll : public engine::Behaviour, public engine::IDragHandler, public engine::IScrollHandler {
  public:
    static constexpr float kTapSlop = 24;     // layout units a press may wander and still be a tap
    static constexpr float kWheelStep = 160;  // layout units a wheel notch moves the map
    // The band of the view a focused button is kept in, in layout units from the centre: clear of
    // the header at the top, and a row and a half from either edge so the next row shows.
    static constexpr float kFocusTop = 375;
    static constexpr float kFocusBottom = -615;

    // Set by the scene.
    engine::Ref<engine::GameObject> content;  // the map content that scrolls (its children, the buttons)
    engine::Ref<MainController> home;         // whose scroll to the reached level a drag stops

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void MoveBy(float dy);
    void FollowFocus();

    float lowest_ = 0, highest_ = 0;  // the content's world y range
    float rest_ = 0;                  // where the scene put it: level 1's row in view
    bool dragging_ = false;
    int finger_ = 0;
};
