/*
 * Registers the waking instance and turns ordinary log lines off.
 */
#include "screens/GameMaster.h"

#include "engine/Log.h"

void GameMaster::Awake() {
    instance_ = engine::Ref<GameMaster>(this);
    engine::Log::Enabled(false);
}
