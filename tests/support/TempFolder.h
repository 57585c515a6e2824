#pragma once
// A fresh folder for one test, removed with everything in it when the test ends (after the game's
// background writes, so none of them brings it back).
#include <filesystem>
#include <random>
#include <string>

#include "engine/LatestWriter.h"

class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("bp-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        engine::files::BackgroundWriter().Finish();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};
