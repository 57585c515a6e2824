/*
 * Gathers the images under the preview's first child at start and then fades and moves them as
 * one; showing and hiding both go through FadeTo, which does nothing until Start has run.
 */
#include "board/WidgetShadow.h"

#include "engine/Tweens.h"

void WidgetShadow::Start() {
    childs.clear();
    if (gameObject()->childCount() > 0) {
        engine::GameObject* holder = gameObject()->GetChild(0);
        for (size_t i = 0; i < holder->childCount(); ++i)
            if (auto* image = holder->GetChild(i)->GetComponent<engine::Image>()) childs.emplace_back(image);
    }
    // Set before HideSelf, because FadeTo would otherwise return early and leave the images
    // unhidden.
    collected_ = true;
    HideSelf(0);
}

void WidgetShadow::FadeTo(float alpha, float time) {
    if (!collected_) return;
    for (auto& image : childs) {
        if (!image) continue;
        // A fade replaces the one still running, so quick changes of cell never fight.
        engine::Tweens::Kill(*image->gameObject());
        if (time <= 0)
            image->alpha(alpha);
        else
            engine::Tweens::Fade(*image, alpha, time);
    }
}

void WidgetShadow::HideSelf(float time) {
    FadeTo(0, time);
}

void WidgetShadow::ShowSelf(float time) {
    FadeTo(1, time);
}

void WidgetShadow::Move(engine::Vec2 target) {
    rectTransform().localPosition(target);
}

void WidgetShadow::SetPosition(engine::GameObject& parent, engine::Vec2 position) {
    if (gameObject()->parent() != &parent) gameObject()->SetParent(&parent);
    // Relative to the parent set above: with the anchor 47 right of the centre, a target x of 100
    // puts the root at 53.
    Move(position - boxCentrePosition);
}
