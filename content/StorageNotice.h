#pragma once
// The one on-screen line that tells the player their progress is not being kept this run (the
// settings file could not be opened, or is read-only). It lies above every scene and dialog, takes
// no touches, survives scene changes and goes by itself after a few seconds.
namespace content {

void ShowStorageNotice();

}  // namespace content
