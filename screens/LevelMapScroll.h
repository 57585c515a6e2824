#pragma once
// The level map moved by hand: a finger or the mouse drags the map content up and down, and the
// mouse wheel moves it a step a notch. It goes as far as bringing the first or the last level's
// button to the map's middle, the range the scroll to the reached level moves in too. Either
// takes over from that scroll (the player's hand wins).
//
// A press that has wandered into a drag is no longer a tap: the level button under the finger when
// it lets go is not pressed, so scrolling never starts a level by accident.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "screens/MainController.h"

class LevelMapScroll : public engine::Behaviour, public engine::IDragHandler, public engine::IScrollHandler {
  public:
    static constexpr float kTapSlop = 24;     // layout units a press may wander and still be a tap
    static constexpr float kWheelStep = 160;  // layout units a wheel notch moves the map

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

    float lowest_ = 0, highest_ = 0;  // the content's world y range
    bool dragging_ = false;
    int finger_ = 0;
};
