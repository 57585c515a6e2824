#pragma once
// A player for whole Arcade games, headless: it picks each move greedily on the board's own data and
// carries it out through the real drag path (press on the piece, move the finger, let go), checks
// the board after every landing, and when a game ends takes the lose dialog's retry (or, after the
// first 1000-point game, the unlock dialog's way home, which brings a fresh board). A broken board
// stops the run with the name of the invariant. Used by `--autoplay`, the tests and the benchmark.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Harness.h"

struct AutoplayGame {
    int32_t score = 0;
    int32_t placements = 0;
    bool won = false;  // a Levels game that reached its target
};

struct AutoplayReport {
    std::vector<AutoplayGame> games;
    int64_t placements = 0;
    double seconds = 0;                // wall-clock time of the run
    std::optional<std::string> error;  // the first broken invariant, or why the bot could not go on

    double PlacementsPerSecond() const { return seconds > 0 ? static_cast<double>(placements) / seconds : 0; }
    int Wins() const;
    double WinRate() const {
        return games.empty() ? 0 : static_cast<double>(Wins()) / static_cast<double>(games.size());
    }
};

// Plays `games` games on the board scene `sceneName` (registered by the caller) with the random
// source seeded by seed; onGame (may be empty) hears each finished game. In Levels mode (the mode
// statics set by the caller) every game plays the same level: a lost one is retried from the lose
// dialog, a won one starts again on a fresh board.
AutoplayReport RunAutoplay(engine::Harness& harness, int games, uint64_t seed, std::string_view sceneName,
                           const std::function<void(int, const AutoplayGame&)>& onGame = {});
