#pragma once
// A mono sound being made: float samples at 44.1 kHz, nominally within -1..1. A looping sound wraps:
// anything added past its end continues at its start, so the last sample leads straight into the
// first and a music track can repeat without a seam.
#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

class Sound {
  public:
    Sound(double seconds, bool loops);

    std::size_t Length() const { return samples_.size(); }
    bool Loops() const { return loops_; }
    const std::vector<float>& Samples() const { return samples_; }

    // Adds `value` at sample `index`; past the end it wraps for a loop and is dropped otherwise.
    void Add(std::size_t index, float value);

    // A feedback echo (delay in seconds, each repeat `feedback` times the last, mixed in at `wet`).
    // On a loop the echo of the end runs on into the start, as it would if the track kept playing.
    void Echo(double delay, float feedback, float wet);

    // Scales the whole sound so its loudest sample sits at `peakDbfs` (e.g. -1.5) and fades the
    // first and last milliseconds of a one-shot to zero so it starts and stops without a click.
    void Finish(float peakDbfs);

  private:
    std::vector<float> samples_;
    bool loops_;
};

}  // namespace soundgen
