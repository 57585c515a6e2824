#pragma once
// The mode state the board scenes read, owned by the home screen. These statics live for the whole
// process. Until the home screen can pick a mode, a board scene entered directly plays Arcade, so
// Playmode starts as Arcade.
#include <cstdint>

class MainController {
  public:
    enum class PlayMode : int32_t { Level = 0, Arcade = 1 };

    static inline PlayMode Playmode = PlayMode::Arcade;
    static inline int32_t LevelNum = 0;     // the level chosen in Levels mode, 1-based; 0 until chosen
    static inline int32_t TotalTarget = 0;  // hearts and crowns to break in that level; 0 in Arcade
};
