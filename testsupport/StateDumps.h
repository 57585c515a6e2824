#pragma once
// The board's, the challenge's (with the piece in hand) and the wallet's sections of a script's
// `dump`: what end-to-end runs, bots and bug reports read. The game binary registers them after the
// content; tests that dump call it too.
namespace testsupport {

void RegisterStateDumps();

}  // namespace testsupport
