#pragma once
// The instruments: struck wooden bars (a marimba-like tone whose overtones die fast), a soft bell, a
// sine bass, a warm pad and filtered noise for knocks and booms. Each voice adds one note to a Sound
// at a start time, so cues and music tracks are just lists of notes.
#include <cstdint>

#include "tools/soundgen/Sound.h"

namespace soundgen {

double NoteFrequency(int midiNote);

struct Note {
    double start = 0;  // seconds
    double frequency = 440;
    double length = 0.5;  // seconds until the note has died away
    float level = 0.5f;
    double glide = 1;  // frequency multiplier reached by the end of the note (pitch bend)
};

void Marimba(Sound& sound, const Note& note);  // wooden bar: fundamental, 4x and 10x partials
void Bell(Sound& sound, const Note& note);     // inharmonic FM bell, for sparkle
void Bass(Sound& sound, const Note& note);     // round sine with a soft attack
void Pad(Sound& sound, const Note& note);      // detuned soft saws through a gentle low-pass, slow swell

// Noise through a one-pole low-pass whose cutoff moves from `brightHz` to `darkHz` over the note.
struct Burst {
    double start = 0, length = 0.2;
    float level = 0.5f;
    double brightHz = 4000, darkHz = 300;
    double attack = 0.002;
    uint32_t seed = 1;
};
void Noise(Sound& sound, const Burst& burst);

}  // namespace soundgen
