#pragma once
// The Android layer's ad bridge class ("adbridge.TesselAdBridge") as the desktop stand-in answers
// it: the layer's log line, and rewarded placements by view id that load after a moment and play the
// placeholder video, answering with the bridge's messages to the game's ad bridge object.
#include <memory>

#include "engine/AndroidInterop.h"

namespace desktop {

std::unique_ptr<engine::JavaClass> MakeDesktopAdBridge();

}  // namespace desktop
