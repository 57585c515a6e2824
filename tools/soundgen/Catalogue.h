#pragma once
// Every sound soundgen makes, by resource path ("Sounds/Effect/button" is written as
// <out>/Sounds/Effect/button.wav). One list for the build, `soundgen --list` and the tests.
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/Sound.h"

namespace soundgen {

constexpr float kPeakDbfs = -1.5f;  // every file peaks here, a little under the -1 dBFS ceiling

struct Recording {
    std::string path;
    std::function<Sound()> make;  // returns the finished (normalised) sound
};

std::vector<Recording> Catalogue();

void AddCues(std::vector<Recording>& list);   // the short sound effects
void AddMusic(std::vector<Recording>& list);  // the looping tracks

}  // namespace soundgen
