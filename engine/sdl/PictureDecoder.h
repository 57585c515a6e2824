#pragma once
// Decodes PNG files into 32-bit ARGB surfaces and notes whether every pixel is opaque. Decoding the
// backdrop is the largest part of the first frame, so the pictures of the first scene are decoded
// on worker threads, one a file, from the start of the process while the settings open, the scene
// is built and SDL starts its video (all on the main thread); the texture cache then takes the
// finished surfaces instead of decoding them again.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine::sdl {

struct DecodedPicture {
    SDL_Surface* surface = nullptr;  // ARGB8888; owned by whoever takes it; nullptr on failure
    bool opaque = false;
    std::string error;
};

DecodedPicture DecodePng(const std::filesystem::path& file);
// Whether every pixel of an ARGB8888 surface is opaque (alpha is each pixel's top byte).
bool AllOpaque(const SDL_Surface* surface);

class PictureDecoder {
  public:
    PictureDecoder() = default;
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Starts decoding each of these files that is not on its way already, each on a thread. A file
    // taken before is decoded again: its pixels may have been let go since.
    void Prefetch(const std::vector<std::filesystem::path>& files);
    // The file decoded: the prefetched result (waiting for the worker if it is still busy), or
    // decoded now when it was not prefetched since it was last taken.
    DecodedPicture Take(const std::filesystem::path& file);
    // Whether a prefetched decode of the file is on its way or waiting to be taken.
    bool Holds(const std::filesystem::path& file);

  private:
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::vector<std::filesystem::path> pending_;  // every file prefetched, taken or not
    std::map<std::filesystem::path, DecodedPicture> done_;
    std::set<std::filesystem::path> taken_;  // and not prefetched again since
};

}  // namespace engine::sdl
