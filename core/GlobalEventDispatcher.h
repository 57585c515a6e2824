#pragma once
// The one dispatcher of the whole game (no target), created on first use and kept for the life of
// the process. Purchase outcomes travel through it.
#include "core/EventDispatcher.h"

namespace Core {

Events::EventDispatcher& GlobalEventDispatcher();

}  // namespace Core
