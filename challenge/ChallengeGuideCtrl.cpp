/*
 * Makes, replaces and removes the guide's hand object, and passes positions and visibility on to
 * its animation component. With no hand, pausing, continuing and removing do nothing harmful to
 * the flow of the guide.
 */
#include "challenge/ChallengeGuideCtrl.h"

#include "challenge/ChallengeGuideHand.h"
#include "core/Keys.h"
#include "engine/Resources.h"

namespace Level {

void ChallengeGuideCtrl::ExecuteGuide(engine::Vec2 startHandPos, engine::Vec2 endHandPos) {
    // The key stays 0 until ChallengeRound::Drop sets it to 1 on the guide's last drop; from then
    // on no new hand is made.
    if (Core::Keys::IsFirstPlayChallenge.Get() == 0)
        hand = engine::Instantiate(engine::Resources::LoadTemplate("ChallengeGuideHand"),
                                   engine::GameObject::FindInScenes("Canvas"));
    if (!hand) return;
    if (auto* animation = hand->GetComponent<ChallengeGuideHand>())
        animation->SetHandAction(startHandPos, endHandPos);
}

void ChallengeGuideCtrl::RemoveHand() {
    if (hand) engine::Destroy(hand.Get());
    hand = nullptr;
}

void ChallengeGuideCtrl::FinishCurStage(engine::Vec2 startHandPos, engine::Vec2 endHandPos) {
    // The old hand must go first, because ExecuteGuide overwrites the ref without destroying what
    // it held.
    RemoveHand();
    ExecuteGuide(startHandPos, endHandPos);
}

void ChallengeGuideCtrl::FinishAllGuide() {
    RemoveHand();
}

void ChallengeGuideCtrl::PauseGuide() {
    if (!hand) return;
    if (auto* animation = hand->GetComponent<ChallengeGuideHand>()) animation->SetHand(false);
}

void ChallengeGuideCtrl::ContinueGuide() {
    if (!hand) return;
    if (auto* animation = hand->GetComponent<ChallengeGuideHand>()) animation->SetHand(true);
}

}  // namespace Level
