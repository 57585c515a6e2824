#pragma once
// Named keyframe clips and the component that plays them on its object ("the animation player").
// A clip is plain data (content/ builds the game's clips): tracks of keys for the object's local
// position, scale, z rotation, colour and opacity. Colour goes to the object's Graphic; opacity to
// its CanvasGroup when it has one, otherwise to the Graphic's alpha. Between two keys the value
// moves with the ease of the first; before the first key and after the last the value holds.
// The player advances in Update, in game time, so it stops while it is disabled and carries on
// where it was when enabled again. It writes only the tracks a clip has.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Math.h"

namespace engine {

template <class V>
struct Keyframe {
    float time = 0;
    V value{};
    Ease ease = Ease::Linear;  // towards the next key
};

template <class V>
using Track = std::vector<Keyframe<V>>;  // keys in time order

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds; a looping clip starts over after it
    bool loop = false;
    Track<Vec2> position;
    Track<Vec2> scale;
    Track<float> rotation;
    Track<Color> color;
    Track<float> opacity;
};

class ClipPlayer : public Behaviour {
  public:
    // Adds a clip, or replaces the one of the same name. Keys out of time order are sorted.
    void AddClip(AnimationClip clip);
    bool HasClip(const std::string& name) const;

    // Starts the clip from its beginning and shows its first frame at once; a missing name is logged
    // and changes nothing (false).
    bool Play(const std::string& name);
    // Stops where it stands.
    void Stop();
    bool IsPlaying() const { return playing_ >= 0; }
    // The clip playing, empty when none.
    std::string playingClip() const { return IsPlaying() ? clips_[playing_].name : std::string(); }

  protected:
    void Update() override;

  private:
    int Find(const std::string& name) const;
    void Show(const AnimationClip& clip, float at);

    std::vector<AnimationClip> clips_;
    int playing_ = -1;  // index into clips_
    float time_ = 0;
};

}  // namespace engine
