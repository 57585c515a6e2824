/*
 * Plays keyframed clips on the object it sits on. AddClip stores a clip with its keys in time
 * order, which sampling depends on; Play picks one by name and shows its start, and Update
 * advances the time until the clip wraps or ends. A track without keys leaves its property
 * untouched.
 */
#include "engine/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
Color Lerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

template <class V>
V Sample(const Track<V>& track, float at) {
    // The track must not be empty. Times outside the keys hold the end values, which also
    // guarantees a key on both sides of the search result below.
    if (at <= track.front().time) return track.front().value;
    if (at >= track.back().time) return track.back().value;
    const auto next = std::upper_bound(track.begin(), track.end(), at,
                                       [](float t, const Keyframe<V>& key) { return t < key.time; });
    const auto& a = *(next - 1);
    const auto& b = *next;
    // The earlier key's ease shapes the stretch: between keys at 1 and 3, time 2 passes 0.5 to
    // Evaluate. The later key is strictly after the sampled time, so the divisor is never zero.
    return Lerp(a.value, b.value, Evaluate(a.ease, (at - a.time) / (b.time - a.time)));
}

template <class V>
void SortKeys(Track<V>& track) {
    // Stable, so two keys at the same time keep their given order and can make a sudden jump from
    // the first value to the second.
    std::stable_sort(track.begin(), track.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

}  // namespace

int ClipPlayer::Find(const std::string& name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

void ClipPlayer::AddClip(AnimationClip clip) {
    SortKeys(clip.position);
    SortKeys(clip.scale);
    SortKeys(clip.rotation);
    SortKeys(clip.color);
    SortKeys(clip.opacity);
    // Replacing in place keeps the indices of the other clips, so playing_ stays valid.
    if (const int same = Find(clip.name); same >= 0)
        clips_[same] = std::move(clip);
    else
        clips_.push_back(std::move(clip));
}

bool ClipPlayer::HasClip(const std::string& name) const {
    return Find(name) >= 0;
}

bool ClipPlayer::Play(const std::string& name) {
    const int clip = Find(name);
    if (clip < 0) {
        Log::Warn("ClipPlayer on " + (gameObject() ? gameObject()->name() : std::string("?")) +
                  ": no clip named \"" + name + "\"");
        return false;
    }
    playing_ = clip;
    time_ = 0;
    Show(clips_[clip], 0);
    return true;
}

void ClipPlayer::Stop() {
    playing_ = -1;
}

void ClipPlayer::Update() {
    if (!IsPlaying()) return;
    const AnimationClip& clip = clips_[playing_];
    time_ += Time::deltaTime();
    if (time_ < clip.length) {
        Show(clip, time_);
    } else if (clip.loop && clip.length > 0) {
        // Carries the overshoot into the next round: at length 2, time 2.3 becomes 0.3. A looping
        // clip of length 0 never gets here and ends below instead.
        time_ = std::fmod(time_, clip.length);
        Show(clip, time_);
    } else {
        // A frame seldom lands exactly on the end, so the final pose is shown explicitly before
        // playing stops.
        Show(clip, clip.length);
        playing_ = -1;
    }
}

void ClipPlayer::Show(const AnimationClip& clip, float at) {
    GameObject* object = gameObject();
    if (!object) return;
    RectTransform& rect = object->rectTransform();
    if (!clip.position.empty()) rect.localPosition(Sample(clip.position, at));
    if (!clip.scale.empty()) rect.localScale(Sample(clip.scale, at));
    if (!clip.rotation.empty()) rect.localRotation(Sample(clip.rotation, at));
    if (clip.color.empty() && clip.opacity.empty()) return;  // most clips only move, so skip the lookups
    auto* graphic = object->GetComponent<Graphic>();
    if (!clip.color.empty() && graphic) graphic->color(Sample(clip.color, at));
    if (!clip.opacity.empty()) {
        // A group is preferred because its alpha fades the whole subtree; the graphic's own alpha
        // is the fallback.
        if (auto* group = object->GetComponent<CanvasGroup>())
            group->alpha(Sample(clip.opacity, at));
        else if (graphic)
            graphic->alpha(Sample(clip.opacity, at));
    }
}

}  // namespace engine
