// The two music loops: a calm one for the home screen and a brighter one for play. Both are written
// as a chord per bar and a short melody, played on wooden bars over a soft pad and a sine bass. The
// loop length is a whole number of bars and every note that rings past the end wraps to the start, so
// the track repeats seamlessly.
#include <string>
#include <vector>

#include "tools/soundgen/Catalogue.h"
#include "tools/soundgen/Voices.h"

namespace soundgen {
namespace {

struct Chord {
    int root;                // MIDI note of the bass
    std::vector<int> tones;  // chord tones above it, MIDI notes
};

struct MelodyNote {
    double beat;   // from the start of the loop
    int note;      // MIDI
    double beats;  // how long it rings
};

struct Track {
    double bpm;
    std::vector<Chord> bars;  // one chord per 4/4 bar
    std::vector<MelodyNote> melody;
    float arpeggioLevel, melodyLevel;
    bool sparkle;  // a bell on the last eighth of every other bar
};

Sound Play(const Track& track) {
    const double beat = 60.0 / track.bpm;
    Sound s(beat * 4 * static_cast<double>(track.bars.size()), true);
    for (std::size_t bar = 0; bar < track.bars.size(); ++bar) {
        const Chord& chord = track.bars[bar];
        const double start = static_cast<double>(bar) * 4 * beat;
        Bass(s, {start, NoteFrequency(chord.root), beat * 1.9, 0.32f});
        Bass(s, {start + 2 * beat, NoteFrequency(chord.root + 7), beat * 1.9, 0.22f});
        for (int tone : chord.tones)
            Pad(s, {start, NoteFrequency(tone), beat * 4.4, 0.05f});
        // Arpeggio in eighths: up through the chord and back.
        const std::size_t n = chord.tones.size();
        for (int e = 0; e < 8; ++e) {
            const std::size_t step = static_cast<std::size_t>(e) % (2 * n - 2);
            const int tone = chord.tones[step < n ? step : 2 * n - 2 - step] + 12;
            const float accent = e % 2 == 0 ? 1.f : 0.7f;
            Marimba(s, {start + e * beat / 2, NoteFrequency(tone), beat * 1.5, track.arpeggioLevel * accent});
        }
        if (track.sparkle && bar % 2 == 1)
            Bell(s, {start + 3.5 * beat, NoteFrequency(chord.tones.back() + 24), beat * 2, 0.05f});
    }
    for (const MelodyNote& m : track.melody)
        Marimba(s, {m.beat * beat, NoteFrequency(m.note), beat * (m.beats + 1), track.melodyLevel});
    s.Echo(beat * 0.75, 0.3f, 0.25f);
    s.Finish(kPeakDbfs);
    return s;
}

Track Home() {
    // F major, 92 bpm: F Dm Bb C, twice, the melody answering itself in the second half.
    const Chord f{41, {65, 69, 72}}, dm{38, {62, 65, 69}}, bb{46, {62, 65, 70}}, c{36, {64, 67, 72}};
    return {92,
            {f, dm, bb, c, f, dm, bb, c},
            {{0, 81, 1.5}, {1.5, 79, 0.5}, {2, 77, 2},  {4, 74, 1},  {5, 77, 1},    {6, 81, 2},
             {8, 82, 1.5}, {9.5, 81, 0.5}, {10, 77, 2}, {12, 79, 3}, {16, 81, 1.5}, {17.5, 84, 0.5},
             {18, 81, 2},  {20, 77, 1},    {21, 81, 1}, {22, 74, 2}, {24, 77, 1.5}, {25.5, 79, 0.5},
             {26, 82, 2},  {28, 79, 2},    {30, 76, 2}},
            0.16f,
            0.3f,
            false};
}

Track PlayTrack() {
    // C major, 116 bpm: C G Am F, twice, with a little sparkle.
    const Chord c{36, {60, 64, 67}}, g{43, {62, 67, 71}}, am{45, {60, 64, 69}}, f{41, {60, 65, 69}};
    return {
        116,
        {c, g, am, f, c, g, am, f},
        {{0, 76, 1},    {1, 79, 1},      {2, 84, 1.5}, {3.5, 83, 0.5}, {4, 79, 2},  {6, 74, 1},  {7, 76, 1},
         {8, 72, 1},    {9, 76, 1},      {10, 81, 2},  {12, 77, 1},    {13, 76, 1}, {14, 74, 2}, {16, 76, 1},
         {17, 79, 1},   {18, 84, 1},     {19, 86, 1},  {20, 83, 2},    {22, 79, 2}, {24, 81, 1}, {25, 84, 1},
         {26, 88, 1.5}, {27.5, 86, 0.5}, {28, 84, 2},  {30, 79, 2}},
        0.14f,
        0.28f,
        true};
}

}  // namespace

void AddMusic(std::vector<Recording>& list) {
    list.push_back({"Sounds/Music/home", [] { return Play(Home()); }});
    list.push_back({"Sounds/Music/play", [] { return Play(PlayTrack()); }});
}

}  // namespace soundgen
