#pragma once
// Audio: clips, sources and the listener. (Filled in with the audio layer.)
namespace engine {

class AudioSystem {
  public:
    void Update() {}
};

}  // namespace engine
