// The Arcade bot on its own, headless: plays N games on a theme scene through the real drag path and
// prints each game's score and placements, then the placements per second. The game binary's
// `--autoplay` runs the same bot; this tool needs no window system at all.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "board/ArcadeBot.h"
#include "content/BoardContent.h"
#include "content/DialogTemplates.h"
#include "content/ThemeScene.h"
#include "engine/Device.h"
#include "engine/Harness.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays Arcade games headless and checks the board after every landing"};
    int games = 10;
    uint64_t seed = 1;
    int theme = 2;
    std::string dataDir;
    app.add_option("games", games, "games to play")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "random seed");
    app.add_option("--theme", theme, "theme scene 1-4 (1 and 3 are 8 x 8)")->check(CLI::Range(1, 4));
    app.add_option("--data-dir", dataDir, "where the save file goes (default: a temporary folder)");
    CLI11_PARSE(app, argc, argv);

    engine::Log::SetSink([](std::string_view, std::string_view) {});  // the bot's games are silent
    engine::Harness harness;
    engine::StoredSettings::OpenInMemory();
    engine::DataFolder::Set(dataDir.empty() ? std::filesystem::temp_directory_path() / "blockpuzzle-autoplay"
                                            : std::filesystem::path(dataDir));
    engine::Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS});
    RegisterBoardContent();
    RegisterDialogContent();
    RegisterThemeScenes();

    const AutoplayReport report = RunAutoplay(
        harness, games, seed, kThemeSceneNames[theme - 1], [](int index, const AutoplayGame& game) {
            std::printf("game %d: score %d, placements %d\n", index + 1, game.score, game.placements);
        });
    std::printf("%lld placements in %.2f s: %.0f placements per second\n",
                static_cast<long long>(report.placements), report.seconds, report.PlacementsPerSecond());
    if (report.error) {
        std::fprintf(stderr, "autoplay stopped: %s\n", report.error->c_str());
        return 1;
    }
    return 0;
}
