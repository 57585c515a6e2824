#pragma once
// The shared sprite table: the sprites several screens pick at run time (the challenge cells' grain,
// the settings switches, the guide hand, the board-size emblem). It is a data asset: content/
// registers it as the template "SpritesVars", an object carrying this component with its fields
// filled in. Instance() builds it on first use and keeps it in the persistent scene, so it lives for
// the run and is built again only when the world that held it is gone.
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"

class SpritesVars : public engine::Behaviour {
  public:
    // The table; an empty one (logged) when no "SpritesVars" asset is registered.
    static const SpritesVars& Instance();

    const engine::Sprite* guideHandNormal = nullptr;
    const engine::Sprite* guideHandClick = nullptr;
    std::vector<const engine::Sprite*> allWoodSprite;  // challenge cells, entry column + row x 8
    const engine::Sprite* onMusicSprite = nullptr;
    const engine::Sprite* offMusicSprite = nullptr;
    const engine::Sprite* onSoundSprite = nullptr;
    const engine::Sprite* offSoundSprite = nullptr;
    const engine::Sprite* tenMidSprite = nullptr;
    const engine::Sprite* eightMidSprite = nullptr;
};
