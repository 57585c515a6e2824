/*
 * Looks the target up on each activation and aims at the position it has then; the tween's
 * completion callback destroys the coin.
 */
#include "economy/CoinAnim.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"

void CoinAnim::OnEnable() {
    engine::GameObject* self = gameObject();
    const engine::GameObject* target = engine::GameObject::FindInScenes(kTargetName);
    if (!target) {
        engine::Destroy(self);
        return;
    }
    engine::Tweens::MoveWorld(rectTransform(), target->rectTransform().position(), kFlightSeconds)
        .OnComplete([self] { engine::Destroy(self); });
}
