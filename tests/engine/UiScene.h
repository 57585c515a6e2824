/*
 * Each builder creates an object, sets its transform and then adds the component that makes it a
 * canvas or an image, returning a plain pointer for further setup. MakePicture builds on MakeImage
 * and adds a sprite to the result.
 */
#pragma once
// Small builders shared by the UI tests: a root surface and plain images placed in layout units.
#include <string>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Screen.h"

namespace uitest {

// The surface is given the full layout size explicitly, so children are placed against the whole
// screen area. With no parent passed, Create receives null.
inline engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int order = 0,
                                      engine::GameObject* parent = nullptr) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->rectTransform().sizeDelta({engine::Screen::kLayoutWidth, engine::Screen::kLayoutHeight});
    o->AddComponent<engine::Canvas>()->sortingOrder(order);
    return o;
}

inline engine::GameObject* MakeImage(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                                     engine::Vec2 size = {100, 100}) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->rectTransform().anchoredPosition(at);
    o->rectTransform().sizeDelta(size);
    o->AddComponent<engine::Image>();
    return o;
}

// An image showing the sprite stored under path (e.g. "Sprites/Themes/Grass/Cell").
inline engine::GameObject* MakePicture(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                                       engine::Vec2 size, const std::string& path) {
    engine::GameObject* o = MakeImage(name, parent, at, size);
    o->GetComponent<engine::Image>()->sprite(engine::Resources::LoadSprite(path));
    return o;
}

// Tests place objects in layout units; this converts such a point to screen coordinates, for calls
// that expect those.
inline engine::Vec2 Pixel(engine::Vec2 layout) {
    return engine::Screen::ToScreen(layout);
}

}  // namespace uitest
