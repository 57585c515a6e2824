// The power-up half of the level state: arming with the three buttons, and what a tap on a board
// block takes. Arming takes one from the stock at once, so the badge shows what is left; a power-up
// armed while locked or out of stock (its panel then shows) has taken nothing, so choosing another
// gives nothing back, and a tap uses it only once its stock has been filled (bought, or a video).
#include <string>

#include "audio/SoundManager.h"
#include "board/AllTextManager.h"
#include "economy/CoinsNotEnough.h"
#include "economy/PowerUnlock.h"
#include "economy/PowerupPurchase.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace {

bool Shown(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeSelf();
}

template <class Panel>
bool CloseIfShown(const engine::Ref<engine::GameObject>& panel, void (Panel::*close)()) {
    if (!Shown(panel)) return false;
    if (Panel* component = panel->GetComponent<Panel>())
        (component->*close)();
    else
        panel->SetActive(false);
    return true;
}

// A badge: the empty mark, or the count.
void ShowStock(engine::GameObject* badge, int32_t stock) {
    if (!badge || badge->childCount() < 2) return;
    badge->GetChild(0)->SetActive(stock <= 0);
    if (auto* count = badge->GetChild(1)->GetComponent<engine::Text>())
        count->text(stock > 0 ? std::to_string(stock) : std::string());
}

// A locked power-up shows its lock where the badge stands.
void ShowLock(engine::GameObject* badge, bool locked) {
    engine::GameObject* holder = badge ? badge->parent() : nullptr;
    engine::GameObject* lock = holder ? holder->Find("Lock") : nullptr;
    if (lock && lock->activeSelf() != locked) lock->SetActive(locked);
    if (badge && badge->activeSelf() == locked) badge->SetActive(!locked);
}

void ShowHighlight(engine::GameObject* badge, bool armed) {
    engine::GameObject* holder = badge ? badge->parent() : nullptr;
    if (!holder || holder->childCount() == 0) return;
    engine::GameObject* highlight = holder->GetChild(0);
    if (highlight->activeSelf() != armed) highlight->SetActive(armed);
}

}  // namespace

void AllTextManager::HammerPowerClick() {
    Arm(PowerUp::Hammer);
}

void AllTextManager::DirectionPowerClick() {
    Arm(PowerUp::Direction);
}

void AllTextManager::BombPowerClick() {
    Arm(PowerUp::Bomb);
}

bool& AllTextManager::FlagOf(PowerUp powerUp) {
    switch (powerUp) {
        case PowerUp::Hammer:
            return IsHammerUse;
        case PowerUp::Direction:
            return IsDirectionUse;
        case PowerUp::Bomb:
            break;
    }
    return IsBombUse;
}

std::optional<PowerUp> AllTextManager::Armed() const {
    if (IsHammerUse) return PowerUp::Hammer;
    if (IsDirectionUse) return PowerUp::Direction;
    if (IsBombUse) return PowerUp::Bomb;
    return std::nullopt;
}

void AllTextManager::ClearArmed() {
    IsHammerUse = IsDirectionUse = IsBombUse = false;
    armedTaken_ = false;
}

void AllTextManager::Arm(PowerUp powerUp) {
    SoundManager::NormalButtonClick();
    GiveBackArmed();
    FlagOf(powerUp) = true;
    if (!IsUnlocked(powerUp)) {
        if (UnlockOnLevelPanel) UnlockOnLevelPanel->SetActive(true);
        return;
    }
    const Core::EngineIntKey& stock = *InfoOf(powerUp).stock;
    if (stock.Get() <= 0) {
        if (PowerPurchasePanel) PowerPurchasePanel->SetActive(true);
        return;
    }
    stock.Set(stock.Get() - 1);
    armedTaken_ = true;
}

std::optional<PowerUp> AllTextManager::TakeArmedForTap() {
    const std::optional<PowerUp> armed = Armed();
    if (!armed) return std::nullopt;
    if (!armedTaken_) {
        const Core::EngineIntKey& stock = *InfoOf(*armed).stock;
        if (!IsUnlocked(*armed) || stock.Get() <= 0) return std::nullopt;
        stock.Set(stock.Get() - 1);
    }
    ClearArmed();
    return armed;
}

void AllTextManager::ShowPowerUpBar() {
    const std::optional<PowerUp> armed = Armed();
    const engine::Ref<engine::GameObject>* badges[] = {&HammerNumObj, &DirectionNumObj, &BombNumObj};
    for (const PowerUp p : kPowerUps) {
        engine::GameObject* badge = badges[static_cast<size_t>(p)]->Get();
        ShowStock(badge, InfoOf(p).stock->Get());
        ShowLock(badge, !IsUnlocked(p));
        ShowHighlight(badge, armed == p);
    }
}

// The back key closes a panel the way its close button does (the purchase and unlock panels disarm).
bool AllTextManager::HideShownPanel() {
    return CloseIfShown(PowerPurchasePanel, &PowerupPurchase::CLoseBtnclick) ||
           CloseIfShown(UnlockOnLevelPanel, &PowerUnlock::CLoseBtnclick) ||
           CloseIfShown(CoinsNotEnoughPanel, &CoinsNotEnough::CloseBtnClick);
}

void AllTextManager::PlayEffect(PowerUp powerUp, engine::Vec2 worldPosition) {
    const engine::Template* effect = powerUp == PowerUp::Hammer      ? HammerParticle
                                     : powerUp == PowerUp::Direction ? DirectionParticle
                                                                     : BombParticle;
    if (!effect || !ParticleParent) return;
    if (engine::GameObject* copy = engine::Instantiate(effect, ParticleParent.Get()))
        copy->rectTransform().position(worldPosition);
}

void AllTextManager::GiveBackArmed() {
    if (const std::optional<PowerUp> armed = Armed(); armed && armedTaken_) {
        const Core::EngineIntKey& stock = *InfoOf(*armed).stock;
        stock.Set(stock.Get() + 1);
    }
    ClearArmed();
}

// Leaving the board with a power-up armed and paid for keeps it in stock: it was never used.
void AllTextManager::OnDestroy() {
    GiveBackArmed();
}
