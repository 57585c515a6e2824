#pragma once
// The notice on the board that the armed power-up is still locked: its picture and the level that
// unlocks it. Closing it (its button or the back key) disarms, so the next tap breaks nothing.
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Text.h"

class PowerUnlock : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> PowerObj;
    const engine::Sprite* HammerImg = nullptr;
    const engine::Sprite* DirrectionImg = nullptr;
    const engine::Sprite* BombImg = nullptr;
    engine::Ref<engine::Text> ContentText;
    engine::Ref<engine::Button> CloseBtn;

    void CLoseBtnclick();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
