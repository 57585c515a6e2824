// soundgen: synthesises the game's sound effects and music loops as WAV files named by their
// resource paths. Run by the build; `--list` prints the resource paths instead.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "tools/soundgen/Catalogue.h"
#include "tools/soundgen/WavFile.h"

int main(int argc, char** argv) {
    CLI::App app{"Synthesises the game's sounds and music to WAV files"};
    std::filesystem::path out;
    bool list = false;
    app.add_option("--out", out, "Folder the resource paths are written under");
    app.add_flag("--list", list, "Print the resource path of every sound and stop");
    CLI11_PARSE(app, argc, argv);

    const auto catalogue = soundgen::Catalogue();
    if (list) {
        for (const auto& recording : catalogue)
            std::printf("%s\n", recording.path.c_str());
        return 0;
    }
    if (out.empty()) {
        std::fprintf(stderr, "soundgen: give --out FOLDER (or --list)\n");
        return 2;
    }
    int failures = 0;
    for (const auto& recording : catalogue) {
        const std::string problem = soundgen::SaveWav(recording.make(), out / (recording.path + ".wav"));
        if (!problem.empty()) {
            std::fprintf(stderr, "soundgen: %s\n", problem.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
