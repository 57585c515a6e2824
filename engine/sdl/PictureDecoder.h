#pragma once
// Decodes PNG files into 32-bit ARGB surfaces and notes whether every pixel is opaque. Decoding the
// backdrop is the largest part of the first frame, so the pictures of the first scene can be
// decoded on a worker thread while SDL starts its video (which needs the main thread and takes as
// long); the texture cache then takes the finished surfaces instead of decoding them again.
#include <filesystem>
#include <map>
#include <mutex>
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

    // Starts decoding these files on one worker thread (once; later calls are ignored).
    void Prefetch(std::vector<std::filesystem::path> files);
    // The file decoded: the prefetched result (waiting for the worker if it is still busy), or
    // decoded now when it was not prefetched.
    DecodedPicture Take(const std::filesystem::path& file);

  private:
    std::thread worker_;
    std::mutex mutex_;
    std::vector<std::filesystem::path> pending_;
    std::map<std::filesystem::path, DecodedPicture> done_;
};

}  // namespace engine::sdl
