#pragma once
// The level state of a board scene as far as the board reads it: the turn power-up's flag and the
// heart and crown counters of the Levels target (generated in pieces, broken on the board). The
// power-up buttons, their stock and panels and the target display join this class with the
// power-ups; the board only needs this state to play Arcade and to keep the Levels counts.
#include <cstdint>

#include "core/Singleton.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class AllTextManager : public MonoSingleton<AllTextManager> {
  public:
    // The turn power-up has been bought and not yet used up by a landing.
    static inline bool IsRotate = false;

    int32_t HeartBlockGenerateNum = 0;
    int32_t TaajBlockGenerateNum = 0;
    int32_t HeartBlockBrokenNum = 0;
    int32_t TaajBlockBrokenNum = 0;
    bool IsStarted = false;

    // The not-enough-coins panel the refresh shows; may be absent.
    engine::Ref<engine::GameObject> CoinsNotEnoughPanel;

    // A new game on the same board: target not started, no turn bought, all four counts 0.
    void Restart();

  protected:
    void Awake() override;
};
