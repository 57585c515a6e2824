#pragma once
// The generator's random source: SplitMix64, written out so that the same seed gives the same levels
// with any compiler and standard library (the standard distributions may give other numbers elsewhere).
#include <cstdint>
#include <utility>
#include <vector>

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number in [0, n); n > 0.
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(((Next() >> 32) * n) >> 32); }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[Below(static_cast<uint32_t>(i))]);
    }

  private:
    uint64_t state_;
};
