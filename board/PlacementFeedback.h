#pragma once
// What a landing tells the player on top of the board's own animations: the points it scored as a
// "+N" rising from where the piece landed; for two lines or more at once a praise word that grows
// with the count; and, the moment the best score is beaten in a game that had one to beat, a "New
// best!" under the best score with a cue of its own. The words are templates from content/; this
// component only places and animates them, in its own layer above the board and below dialogs,
// and each word destroys itself when its animation ends.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

class PlacementFeedback : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> layer;            // where the words are shown
    const engine::Template* scorePopupPre = nullptr;  // a Text: the "+N"
    const engine::Template* praisePre = nullptr;      // a Text: the praise word
    const engine::Template* newBestPre = nullptr;     // a Text: "New best!"
    engine::Vec2 praiseAt{0, 0};                      // the board's middle, in layer units
    engine::Vec2 newBestAt{0, 0};                     // under the best score, in layer units

    // A landing at `at` (layer units) that scored `points` and cleared `lines` lines.
    void ShowLanding(engine::Vec2 at, int32_t points, int32_t lines);
    // The best score was just beaten.
    void ShowNewBest();

    // The word for `lines` cleared at once; empty below two.
    static std::string PraiseWord(int32_t lines);
    // The praise word's size grows with the lines, to a cap.
    static float PraiseScale(int32_t lines);

    static constexpr float kPopupRise = 110;
    static constexpr float kPopupSeconds = 0.9f;
    static constexpr float kPraiseSeconds = 1.3f;
    static constexpr float kNewBestSeconds = 1.8f;
    // Short: while a word fades, its outline shows through the fill.
    static constexpr float kFadeSeconds = 0.25f;

  private:
    engine::GameObject* Show(const engine::Template* pre, engine::Vec2 at, const std::string& text);
};
