/*
 * Turns notes and noise bursts into samples summed into a Sound, so voices can overlap and be
 * added in any order. The pitched voices share Render, which walks the note's samples and hands
 * each voice its time and running phase; the voice returns only its waveform times its envelope.
 * Noise runs its own loop because its filter and generator carry state from sample to sample.
 */
#include "tools/soundgen/Voices.h"

#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Runs `sample(t, phase)` for every sample of a note, with the phase following the pitch bend.
template <typename Fn>
void Render(Sound& sound, const Note& note, Fn sample) {
    const auto first = static_cast<std::size_t>(std::lround(note.start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(note.length * kSampleRate));
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The bend is geometric, even in musical pitch: 196 Hz with glide 0.8 heads for about 157
        // Hz. A glide of 1 keeps the frequency constant.
        const double f = note.frequency * std::pow(note.glide, t / note.length);
        sound.Add(first + i, static_cast<float>(sample(t, phase) * note.level));
        // Phase counts cycles and is accumulated, so the wave stays continuous while the frequency
        // changes.
        phase += f / kSampleRate;
    }
}

double Attack(double t, double seconds) {
    return t < seconds ? t / seconds : 1;
}

// Every note ends at exactly zero: a last short fade so cut-off tails never click.
double Tail(double t, double length) {
    return std::min(1.0, (length - t) / 0.01);
}

}  // namespace

double NoteFrequency(int midiNote) {
    // Note 69 is A at 440 Hz and 12 semitones double the frequency, so 81 gives 880.
    return 440 * std::pow(2.0, (midiNote - 69) / 12.0);
}

void Marimba(Sound& sound, const Note& note) {
    Render(sound, note, [&](double t, double phase) {
        const double env = Attack(t, 0.002) * Tail(t, note.length);
        // Higher partials decay faster (rates 3.5, 18, 45), so the strike is bright and the ring
        // nearly a pure sine. All use the same phase, so they bend together.
        return env * (std::sin(kTwoPi * phase) * std::exp(-t * 3.5) +
                      0.35 * std::sin(kTwoPi * phase * 3.93) * std::exp(-t * 18) +
                      0.12 * std::sin(kTwoPi * phase * 9.8) * std::exp(-t * 45));
    });
}

void Bell(Sound& sound, const Note& note) {
    Render(sound, note, [&](double t, double phase) {
        const double env = Attack(t, 0.003) * Tail(t, note.length) * std::exp(-t * 2.2);
        // Modulation depth falls with time, taking the tone from rich to plain; the 3.5 ratio puts
        // sidebands off the harmonic series.
        const double index = 2.2 * std::exp(-t * 4);
        return env * std::sin(kTwoPi * phase + index * std::sin(kTwoPi * phase * 3.5));
    });
}

void Bass(Sound& sound, const Note& note) {
    Render(sound, note, [&](double t, double phase) {
        const double env = Attack(t, 0.02) * Tail(t, note.length) * std::exp(-t * 1.2);
        return env * (std::sin(kTwoPi * phase) + 0.15 * std::sin(kTwoPi * phase * 2));
    });
}

void Pad(Sound& sound, const Note& note) {
    // Three detuned voices of a few sine harmonics (a soft, band-limited saw), swelling in and out.
    Render(sound, note, [&](double t, double phase) {
        // The squared half sine starts at zero, peaks mid-note and returns to zero, so Attack and
        // Tail aren't needed.
        const double swell = std::sin(std::numbers::pi * std::min(1.0, t / note.length));
        double sum = 0;
        for (double detune : {0.997, 1.0, 1.004})
            for (int h = 1; h <= 4; ++h)
                sum += std::sin(kTwoPi * phase * detune * h) / (h * h);
        // Dividing by 3 averages the voices; their harmonics can still add up to about 1.42 times
        // the level.
        return swell * swell * sum / 3;
    });
}

void Noise(Sound& sound, const Burst& burst) {
    const auto first = static_cast<std::size_t>(std::lround(burst.start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(burst.length * kSampleRate));
    uint32_t state = burst.seed * 2654435761u + 1;
    double low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Unsigned wraparound is part of this generator; equal seeds repeat the same noise
        // exactly. The next line drops the low 8 bits, the least random ones, and maps the rest to
        // -1 up to just under 1.
        state = state * 1664525u + 1013904223u;
        const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        const double t = static_cast<double>(i) / kSampleRate;
        // The cutoff moves by equal ratios: from 6000 to 2000 Hz it passes about 3464 halfway.
        // Both frequencies must be above zero.
        const double cutoff = burst.brightHz * std::pow(burst.darkHz / burst.brightHz, t / burst.length);
        low += (white - low) * (1 - std::exp(-kTwoPi * cutoff / kSampleRate));
        const double env = Attack(t, burst.attack) * std::pow(1 - t / burst.length, 2);
        sound.Add(first + i, static_cast<float>(low * env * burst.level));
    }
}

}  // namespace soundgen
