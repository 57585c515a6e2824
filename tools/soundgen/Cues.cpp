// The game's sound effects. Wooden and soft to match the look: struck bars for buttons and pieces,
// knocks of filtered noise for wood on wood, a bell only where something is won.
#include <string>

#include "tools/soundgen/Catalogue.h"
#include "tools/soundgen/Voices.h"

namespace soundgen {
namespace {

Sound ButtonClick() {
    Sound s(0.25, false);
    Marimba(s, {0, NoteFrequency(84), 0.24, 0.6f});
    Noise(s, {0, 0.02, 0.25f, 6000, 2000});
    return s;
}

Sound PlayButton() {
    Sound s(0.7, false);
    Marimba(s, {0, NoteFrequency(79), 0.4, 0.5f});
    Marimba(s, {0.09, NoteFrequency(86), 0.6, 0.55f});
    Bell(s, {0.09, NoteFrequency(98), 0.5, 0.12f});
    s.Echo(0.11, 0.3f, 0.3f);
    return s;
}

Sound Win() {
    Sound s(2.0, false);
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        Marimba(s, {i * 0.11, NoteFrequency(notes[i]), 0.9, 0.45f});
        Bell(s, {i * 0.11, NoteFrequency(notes[i] + 12), 0.8, 0.08f});
    }
    for (int n : {72, 76, 79})
        Pad(s, {0.55, NoteFrequency(n), 1.3, 0.12f});
    Bell(s, {0.55, NoteFrequency(96), 1.3, 0.15f});
    s.Echo(0.17, 0.35f, 0.35f);
    return s;
}

Sound Lose() {
    Sound s(1.6, false);
    const int notes[] = {67, 63, 60};
    for (int i = 0; i < 3; ++i)
        Marimba(s, {i * 0.22, NoteFrequency(notes[i]), 0.9, 0.5f, 0.985});
    for (int n : {48, 55, 60, 63})
        Pad(s, {0.6, NoteFrequency(n), 1.0, 0.1f});
    s.Echo(0.2, 0.3f, 0.3f);
    return s;
}

Sound Bomb() {
    Sound s(1.1, false);
    Noise(s, {0, 1.0, 0.9f, 2500, 60, 0.003, 7});
    Bass(s, {0, 110, 0.9, 0.8f, 0.3});
    Noise(s, {0.02, 0.3, 0.3f, 8000, 1500, 0.001, 8});
    return s;
}

Sound Hammer() {
    Sound s(0.45, false);
    Noise(s, {0, 0.08, 0.6f, 5000, 800, 0.0005, 9});
    Marimba(s, {0, 196, 0.4, 0.7f, 0.8});
    Bass(s, {0, 90, 0.3, 0.5f, 0.7});
    return s;
}

Sound BlockDown() {
    // Lines cleared: a quick rising run of bars with a shimmer on top.
    Sound s(1.0, false);
    const int notes[] = {72, 74, 76, 79, 81, 84};
    for (int i = 0; i < 6; ++i)
        Marimba(s, {i * 0.045, NoteFrequency(notes[i]), 0.5, 0.4f});
    Bell(s, {0.27, NoteFrequency(96), 0.6, 0.12f});
    Noise(s, {0.05, 0.4, 0.12f, 9000, 4000, 0.05, 10});
    s.Echo(0.09, 0.3f, 0.25f);
    return s;
}

Sound PickUp() {
    Sound s(0.16, false);
    Marimba(s, {0, NoteFrequency(81), 0.15, 0.5f, 1.12});
    return s;
}

Sound PutDown() {
    Sound s(0.22, false);
    Noise(s, {0, 0.05, 0.5f, 3500, 600, 0.0005, 11});
    Marimba(s, {0, NoteFrequency(64), 0.2, 0.6f, 0.96});
    return s;
}

Sound BlockDrop() {
    // A new game: the old blocks tumble off the board, a patter of knocks that falls in pitch.
    Sound s(1.2, false);
    for (int i = 0; i < 9; ++i) {
        const double t = i * 0.075 + (i % 3) * 0.012;
        Noise(s, {t, 0.05, 0.35f, 3000, 500, 0.0005, 20u + static_cast<uint32_t>(i)});
        Marimba(s, {t, NoteFrequency(76 - i * 2), 0.25, 0.35f, 0.95});
    }
    s.Echo(0.13, 0.25f, 0.2f);
    return s;
}

Sound ScorePop() {
    // The points of a landing: one small high bar, quieter than the clear that may ring with it.
    Sound s(0.3, false);
    Marimba(s, {0, NoteFrequency(91), 0.25, 0.35f, 1.05});
    Bell(s, {0.01, NoteFrequency(103), 0.2, 0.05f});
    return s;
}

Sound Praise() {
    // Two or more lines at once: a rising third and fifth with a bell on the top note.
    Sound s(1.0, false);
    const int notes[] = {79, 83, 86};
    for (int i = 0; i < 3; ++i)
        Marimba(s, {i * 0.07, NoteFrequency(notes[i]), 0.5, 0.45f});
    Bell(s, {0.14, NoteFrequency(98), 0.7, 0.14f});
    s.Echo(0.1, 0.3f, 0.25f);
    return s;
}

Sound NewBest() {
    // The best score beaten: a short fanfare of bars over a warm chord, brighter than a win's end.
    Sound s(1.6, false);
    const int notes[] = {76, 79, 84, 88, 91};
    for (int i = 0; i < 5; ++i) {
        Marimba(s, {i * 0.08, NoteFrequency(notes[i]), 0.7, 0.42f});
        Bell(s, {i * 0.08, NoteFrequency(notes[i] + 12), 0.6, 0.07f});
    }
    for (int n : {76, 79, 84})
        Pad(s, {0.4, NoteFrequency(n), 1.0, 0.1f});
    Noise(s, {0.4, 0.6, 0.08f, 10000, 5000, 0.05, 30});
    s.Echo(0.15, 0.3f, 0.3f);
    return s;
}

}  // namespace

void AddCues(std::vector<Recording>& list) {
    const std::pair<const char*, Sound (*)()> cues[] = {{"button", ButtonClick},
                                                        {"play_button", PlayButton},
                                                        {"win", Win},
                                                        {"lose", Lose},
                                                        {"bomb", Bomb},
                                                        {"hammer", Hammer},
                                                        {"block_down", BlockDown},
                                                        {"block_pick_up", PickUp},
                                                        {"block_put", PutDown},
                                                        {"block_drop", BlockDrop},
                                                        {"score_pop", ScorePop},
                                                        {"praise", Praise},
                                                        {"new_best", NewBest}};
    for (const auto& [name, make] : cues)
        list.push_back({std::string("Sounds/Effect/") + name, [make = make] {
                            Sound s = make();
                            s.Finish(kPeakDbfs);
                            return s;
                        }});
}

}  // namespace soundgen
