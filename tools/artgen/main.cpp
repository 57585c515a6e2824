// artgen: renders the game's procedural pictures (wood, bevels, soft shadows, backdrops) to PNG files
// named by their resource paths. Run by the build; `--list` prints the resource paths instead, which
// the asset tests and the preview read.
#include <CLI/CLI.hpp>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/artgen/Catalogue.h"
#include "tools/artgen/PngFile.h"

int main(int argc, char** argv) {
    CLI::App app{"Renders the game's procedural art to PNG files"};
    std::filesystem::path out;
    bool list = false;
    unsigned threads = 4;
    app.add_option("--out", out, "Folder the resource paths are written under");
    app.add_flag("--list", list, "Print the resource path of every picture and stop");
    app.add_option("--threads", threads, "Pictures rendered at once")->check(CLI::Range(1u, 64u));
    CLI11_PARSE(app, argc, argv);

    const std::vector<artgen::Artwork> catalogue = artgen::Catalogue();
    if (list) {
        for (const artgen::Artwork& art : catalogue)
            std::printf("%s\n", art.path.c_str());
        return 0;
    }
    if (out.empty()) {
        std::fprintf(stderr, "artgen: give --out FOLDER (or --list)\n");
        return 2;
    }
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex report;
    auto worker = [&] {
        for (size_t i = next++; i < catalogue.size(); i = next++) {
            const std::string problem =
                artgen::SavePng(catalogue[i].paint(), out / (catalogue[i].path + ".png"));
            if (!problem.empty()) {
                std::lock_guard lock(report);
                std::fprintf(stderr, "artgen: %s\n", problem.c_str());
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i)
        pool.emplace_back(worker);
    for (std::thread& t : pool)
        t.join();
    return failed ? 1 : 0;
}
