// levelgen: writes the challenge level files Levels/level_0 ... level_50.
//
//   levelgen --seed S [--out DIR]   generate all 51 levels into DIR/Levels (default: the source assets)
//   levelgen --print N [--out DIR]  show level N of DIR as ASCII, with its solution and search effort
//
// The same seed always gives byte-identical files; the committed ones come from --seed 1.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Figures.h"
#include "LevelPlan.h"
#include "LevelPreview.h"
#include "challenge/LevelFile.h"
#include "challenge/LevelSolver.h"
#include "engine/Files.h"

namespace {

// Solutions are counted this far when a level is shown or summarised.
constexpr int64_t kCountUpTo = 1000;

int Print(const std::filesystem::path& assets, int32_t levelId) {
    const Level::LevelRead read = Level::LevelFile::Load(assets, levelId);
    if (!read.level) {
        std::fprintf(stderr, "%s\n", read.error.c_str());
        return 1;
    }
    const Level::SolveResult solved = Level::LevelSolver::Solve(*read.level, kCountUpTo);
    std::printf("%s\n%ssolutions: %lld, search effort: %lld nodes\n",
                Level::LevelFile::ResourcePath(levelId).c_str(), LevelPreview(*read.level).c_str(),
                static_cast<long long>(solved.solutions), static_cast<long long>(solved.nodes));
    return 0;
}

int Generate(const std::filesystem::path& assets, uint64_t seed) {
    const std::vector<Puzzle> levels = PlanLevels(seed);
    std::printf("level  pieces  cells  solutions  effort  figure\n");
    for (size_t n = 0; n < levels.size(); ++n) {
        const Puzzle& p = levels[n];
        const int32_t id = static_cast<int32_t>(n);
        if (!engine::files::WriteAtomic(Level::LevelFile::PathIn(assets, id),
                                        Level::LevelFile::Write(p.level))) {
            std::fprintf(stderr, "levelgen: cannot write %s\n", Level::LevelFile::PathIn(assets, id).c_str());
            return 1;
        }
        int cells = 0;
        for (const auto& row : p.level.allWoodPosition)
            for (int32_t code : row)
                cells += code == Level::kEmptyCode ? 1 : 0;
        std::printf("%5zu  %6d  %5d  %9lld  %6lld  %s\n", n, p.pieces(), cells,
                    static_cast<long long>(Level::LevelSolver::Solve(p.level, kCountUpTo).solutions),
                    static_cast<long long>(p.effort), AllFigures()[p.figure].name.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Generates the challenge level files"};
    uint64_t seed = 0;
    int32_t print = -1;
    std::string out = BP_SOURCE_ASSETS;
    auto* seedOption = app.add_option("--seed", seed, "seed of the generation");
    auto* printOption = app.add_option("--print", print, "show level N as ASCII instead of generating")
                            ->check(CLI::Range(0, 50));
    app.add_option("--out", out, "assets folder that holds Levels/");
    seedOption->excludes(printOption);
    CLI11_PARSE(app, argc, argv);
    if (*printOption) return Print(out, print);
    if (!*seedOption) {
        std::fprintf(stderr, "levelgen: give --seed S to generate or --print N to show a level\n");
        return 1;
    }
    return Generate(out, seed);
}
