/*
 * Shows short-lived words over the board: points and praise after a landing, and a cue for a new
 * best score. Each public show method gets its word from Show, which instantiates a template under
 * the layer, then scales, moves or fades it in one Sequence that destroys it on completion. The
 * words share no state, so several may be on screen at once. A missing layer or template drops the
 * word together with its sound.
 */
#include "board/PlacementFeedback.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

using engine::Ease;
namespace Tweens = engine::Tweens;

// Two lines take the first word and six the fifth; higher counts stay on the fifth. The early
// return keeps lines - 2 from going negative before the cast to size_t.
std::string PlacementFeedback::PraiseWord(int32_t lines) {
    if (lines < 2) return "";
    static constexpr const char* kWords[] = {"Good!", "Great!", "Excellent!", "Amazing!", "Unbelievable!"};
    return kWords[std::min<size_t>(static_cast<size_t>(lines - 2), std::size(kWords) - 1)];
}

// Two lines give 1.0, four give 1.36, six or more 1.72; below two the clamp gives 1.0 as well.
float PlacementFeedback::PraiseScale(int32_t lines) {
    return 1.0f + 0.18f * static_cast<float>(std::clamp(lines, 2, 6) - 2);
}

engine::GameObject* PlacementFeedback::Show(const engine::Template* pre, engine::Vec2 at,
                                            const std::string& text) {
    if (!pre || !layer) return nullptr;
    engine::GameObject* word = engine::Instantiate(pre, layer.Get());
    if (!word) return nullptr;
    word->rectTransform().localPosition(at);
    if (auto* label = word->GetComponent<engine::Text>()) label->text(text);
    return word;
}

// The two halves are independent: a landing without points can still praise, and one that clears
// fewer than two lines shows its points alone.
void PlacementFeedback::ShowLanding(engine::Vec2 at, int32_t points, int32_t lines) {
    if (points > 0) {
        if (engine::GameObject* popup = Show(scorePopupPre, at, "+" + std::to_string(points))) {
            engine::RectTransform& rect = popup->rectTransform();
            rect.localScale(0.5f);
            auto* label = popup->GetComponent<engine::Text>();
            engine::Sequence s = engine::Sequence::Create();
            s.Insert(0, Tweens::Scale(rect, 1.0f, 0.2f).SetEase(Ease::OutBack));
            s.Insert(0, Tweens::MoveLocalY(rect, at.y + kPopupRise, kPopupSeconds).SetEase(Ease::OutQuad));
            // The fade starts at 0.65 s and ends at 0.9 s, together with the rise.
            if (label) s.Insert(kPopupSeconds - kFadeSeconds, Tweens::Fade(*label, 0, kFadeSeconds));
            // The callback holds a Ref and tests it, as the popup may already be gone when the
            // sequence completes.
            s.SetTarget(*popup).OnComplete([popup = engine::Ref<engine::GameObject>(popup)] {
                if (popup) engine::Destroy(popup.Get());
            });
            SoundManager::ScorePopUp();
        }
    }
    const std::string word = PraiseWord(lines);
    if (word.empty()) return;
    if (engine::GameObject* praise = Show(praisePre, praiseAt, word)) {
        engine::RectTransform& rect = praise->rectTransform();
        const float size = PraiseScale(lines);
        rect.localScale(0);
        auto* label = praise->GetComponent<engine::Text>();
        engine::Sequence s = engine::Sequence::Create();
        s.Insert(0, Tweens::Scale(rect, size, 0.3f).SetEase(Ease::OutBack));
        // The drift waits for the 0.3 s pop to finish, then fills the remaining second of the 1.3
        // s.
        s.Insert(0.3f,
                 Tweens::MoveLocalY(rect, praiseAt.y + 60, kPraiseSeconds - 0.3f).SetEase(Ease::OutQuad));
        if (label) s.Insert(kPraiseSeconds - kFadeSeconds, Tweens::Fade(*label, 0, kFadeSeconds));
        s.SetTarget(*praise).OnComplete([praise = engine::Ref<engine::GameObject>(praise)] {
            if (praise) engine::Destroy(praise.Get());
        });
        SoundManager::Praise();
    }
}

void PlacementFeedback::ShowNewBest() {
    engine::GameObject* best = Show(newBestPre, newBestAt, "New best!");
    if (!best) return;
    engine::RectTransform& rect = best->rectTransform();
    rect.localScale(0);
    auto* label = best->GetComponent<engine::Text>();
    engine::Sequence s = engine::Sequence::Create();
    s.Insert(0, Tweens::Scale(rect, 1.0f, 0.35f).SetEase(Ease::OutBack));
    // The word pops in by 0.35 s, swells until 0.5 s, settles by 0.7 s, then holds until the fade
    // at 1.55 s.
    s.Insert(0.35f, Tweens::Scale(rect, 1.15f, 0.15f).SetEase(Ease::OutQuad));
    s.Insert(0.5f, Tweens::Scale(rect, 1.0f, 0.2f).SetEase(Ease::InOutQuad));
    if (label) s.Insert(kNewBestSeconds - kFadeSeconds, Tweens::Fade(*label, 0, kFadeSeconds));
    s.SetTarget(*best).OnComplete([best = engine::Ref<engine::GameObject>(best)] {
        if (best) engine::Destroy(best.Get());
    });
    SoundManager::NewBestScore();
}
