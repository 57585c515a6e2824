#pragma once
// The event system: turns pointer and key input into press, drag, release and click events for the
// topmost touch-taking element under the pointer. (Filled in with the UI layer.)
namespace engine {

class EventSystem {
  public:
    void ProcessFrame() {}
};

}  // namespace engine
