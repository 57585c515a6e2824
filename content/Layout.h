#pragma once
// The small vocabulary every scene builder lays out with: an object placed in its parent at an
// anchored position with a size, a picture on it, and the colours of the light-on-wood labels.
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace content {

inline constexpr engine::Color kLightText = engine::Color::Rgb(0xFFF6E0);
inline constexpr engine::Color kDarkOutline = engine::Color::Rgb(0x3B2412, 0.85f);

inline engine::GameObject* Make(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                                engine::Vec2 size = {0, 0}) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->rectTransform().sizeDelta(size);
    object->rectTransform().anchoredPosition(at);
    return object;
}

inline engine::Image* Picture(engine::GameObject* object, const std::string& sprite,
                              bool takesTouches = false) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite(engine::Resources::LoadSprite(sprite));
    image->raycastTarget(takesTouches);
    return image;
}

}  // namespace content
