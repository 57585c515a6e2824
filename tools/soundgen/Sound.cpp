/*
 * Mixes audio into a buffer whose length is fixed at construction. Voices sum samples in through
 * Add, Echo then works on whatever has been mixed so far, and Finish sets the final level. Finish
 * belongs last, because anything added after it would move the peak it has just set.
 */
#include "tools/soundgen/Sound.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Sound::Sound(double seconds, bool loops)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kSampleRate))), loops_(loops) {}

void Sound::Add(std::size_t index, float value) {
    if (samples_.empty()) return;
    if (index >= samples_.size()) {
        if (!loops_) return;
        index %= samples_.size();
    }
    samples_[index] += value;
}

void Sound::Echo(double delay, float feedback, float wet) {
    const auto lag = static_cast<std::size_t>(std::lround(delay * kSampleRate));
    const std::size_t n = samples_.size();
    // A zero lag would make each sample echo itself, and a lag of the whole length has no earlier
    // sample to read. An empty sound also leaves here.
    if (lag == 0 || lag >= n) return;
    std::vector<float> line(n, 0.f);  // the echo signal alone
    // A loop goes round enough times for the echo to die away, so its start carries the tail of the end.
    const int passes =
        loops_ ? 1 + static_cast<int>(std::ceil(std::log(1e-4) / std::log(feedback) * lag / n)) : 1;
    // At feedback 0.3 the echo takes about 7.65 repeats to fall to 1e-4. With a lag of 0.75 beat
    // in a 32-beat loop that is 0.18 of a round, rounded up to 1, so two passes run. The second
    // pass reads the tail the first one left at the end of `line`.
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            float previous = 0;
            if (i >= lag)
                previous = samples_[i - lag] + line[i - lag];
            else if (loops_)
                previous = samples_[n - lag + i] + line[n - lag + i];
            line[i] = previous * feedback;
        }
    for (std::size_t i = 0; i < n; ++i)
        samples_[i] += line[i] * wet;
}

void Sound::Finish(float peakDbfs) {
    if (!loops_) {
        // 88 samples, about 2 ms; capped at half the length so the two ramps never overlap. Fading
        // comes before the peak search, so a peak inside a ramp is measured as it will be heard.
        const std::size_t fade = std::min<std::size_t>(samples_.size() / 2, kSampleRate / 500);
        for (std::size_t i = 0; i < fade; ++i) {
            const float gain = static_cast<float>(i) / static_cast<float>(fade);
            samples_[i] *= gain;
            samples_[samples_.size() - 1 - i] *= gain;
        }
    }
    float peak = 0;
    for (float s : samples_)
        peak = std::max(peak, std::abs(s));
    // Silence has no peak to scale to and would divide by zero below.
    if (peak <= 0) return;
    const float gain = std::pow(10.f, peakDbfs / 20) / peak;
    for (float& s : samples_)
        s *= gain;
}

}  // namespace soundgen
