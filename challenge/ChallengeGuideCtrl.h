#pragma once
// The guide of the first challenge: keeps the animated hand that shows the player each move, from
// the hinted piece in the tray to its place on the board. Positions are in the coordinates of the
// object named "Canvas", under which the hand is made.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Level {

class ChallengeGuideCtrl : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> hand;  // the hand shown now, or none

    void ExecuteGuide(engine::Vec2 startHandPos, engine::Vec2 endHandPos);
    void FinishCurStage(engine::Vec2 startHandPos, engine::Vec2 endHandPos);
    void FinishAllGuide();
    void PauseGuide();
    void ContinueGuide();

  private:
    void RemoveHand();
};

}  // namespace Level
