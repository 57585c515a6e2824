#pragma once
// A key that presses a button as a click would: the board's P presses its pause button, and the
// pause window's continue button answers P too, so the same key pauses and resumes.
//
// It is a key handler, so the event system asks it only while a click at the button's centre could
// reach it: a dialog over the button keeps the key from it, which is what lets one key serve a
// button on the screen and another in the dialog above it. A button that cannot be pressed now
// leaves the key to others.
#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/Keys.h"

namespace engine {

class ButtonShortcut : public Component, public IKeyHandler {
  public:
    Key key = Key::Pause;

    bool OnKey(Key pressed) override;
};

}  // namespace engine
