#pragma once
// The home scene's master object. Creating it switches the game's own log lines off for the rest of
// the run (warnings and errors still reach the log: they are for maintainers, not chatter).
#include "engine/Component.h"
#include "engine/Ref.h"

class GameMaster : public engine::Behaviour {
  public:
    static GameMaster* Instance() { return instance_.Get(); }

  protected:
    void Awake() override;

  private:
    static inline engine::Ref<GameMaster> instance_;
};
