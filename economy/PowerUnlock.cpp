/*
 * Polls the armed power-up on enabling and in every Update, so picture and wording follow a change
 * made while the notice is open.
 */
#include "economy/PowerUnlock.h"

#include <string>

#include "audio/SoundManager.h"
#include "economy/PowerUp.h"
#include "engine/ClickBindings.h"

namespace {

constexpr engine::ClickBinding<PowerUnlock> kClicks[] = {
    {&PowerUnlock::CloseBtn, &PowerUnlock::CLoseBtnclick}};

}  // namespace

void PowerUnlock::OnEnable() {
    engine::Bind(*this, kClicks);
    Update();  // the first frame shown already names the right power-up
}

void PowerUnlock::OnDisable() {
    engine::Unbind(*this, kClicks);
}

void PowerUnlock::Update() {
    const std::optional<PowerUp> armed = ArmedPowerUp::Now();
    // With nothing armed, the last picture and text stay as they are.
    if (!armed) return;
    // Listed in PowerUp's numeric order, since the value is the index: Bomb = 2 picks BombImg.
    const engine::Sprite* sprites[] = {HammerImg, DirrectionImg, BombImg};
    if (PowerObj) PowerObj->sprite(sprites[static_cast<size_t>(*armed)]);
    if (ContentText) ContentText->text(std::string(InfoOf(*armed).unlockNotice));
}

void PowerUnlock::CLoseBtnclick() {
    SoundManager::NormalButtonClick();
    ArmedPowerUp::ClearAll();
    gameObject()->SetActive(false);
}
