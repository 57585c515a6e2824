#pragma once
// The first of the game's two tiers of errors. A wiring mistake is the game's own fault: a scene
// builder that names a child it never made, a template path that nobody registered, a component a
// builder forgot. It can only be fixed in the code, so it stops debug and test builds at once with a
// message that says what is missing and where to fix it; a release build logs it and goes on, as a
// player would rather have a screen with a dead button than a crash.
//
// The second tier is everything from outside: files, messages, script lines, input. Those are never
// wiring mistakes; they keep logging with engine::Log and recovering.
//
//   if (!tpl) engine::Wiring::Mistake("no template \"Dialog/Coin\"", "register it in content/");
#include <string_view>

namespace engine::Wiring {

// Logs "wiring mistake: WHAT (fix: FIX)"; stops the process when StopOnMistakes is on.
void Mistake(std::string_view what, std::string_view fix);

// On by default in builds without NDEBUG; the test binary turns it on for every test.
void StopOnMistakes(bool on);
bool StopsOnMistakes();

}  // namespace engine::Wiring
