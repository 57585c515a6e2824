#pragma once
// The tweens the game makes, named the way the game describes its animations: "move to p in 0.2 s",
// "scale to 0 in 0.3 s with a back ease-in", "fade to 0.7 over 0.3 s", "jump to p, height 1500,
// one jump, 1.5 s", "shake the position for 1 s, strength 5". Each one starts playing by itself
// (see engine/Tween.h for the rules they share), runs on the object it animates, and takes its
// start value when it starts. A duration of 0 sets the value at the next tween update.
#include <functional>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class AudioSource;
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;

namespace Tweens {

// Positions: local (the pivot in the parent's space), anchored (from the anchor) or world.
Tween MoveLocal(RectTransform& rect, Vec2 to, float seconds);
Tween MoveLocalX(RectTransform& rect, float x, float seconds);
Tween MoveLocalY(RectTransform& rect, float y, float seconds);
Tween MoveAnchored(RectTransform& rect, Vec2 to, float seconds);
Tween MoveWorld(RectTransform& rect, Vec2 to, float seconds);

Tween Scale(RectTransform& rect, Vec2 to, float seconds);
Tween Scale(RectTransform& rect, float to, float seconds);
// The z rotation, the shorter way round (a turn from 350 to 10 degrees passes 0); it ends on `degrees`.
Tween RotateZ(RectTransform& rect, float degrees, float seconds);

// Opacity of an image or text, of a whole opacity group, and an audio source's volume.
Tween Fade(Graphic& graphic, float to, float seconds);
Tween Fade(CanvasGroup& group, float to, float seconds);
Tween Fade(AudioSource& source, float to, float seconds);

// The world position moves to `to` while `count` hops of `height` units rise and fall on top of it.
// With snap the positions in between are rounded to whole units; the last one is `to` exactly.
Tween Jump(RectTransform& rect, Vec2 to, float height, int count, float seconds, bool snap);

// Shakes: `vibrato` swings per second, each about the opposite way of the last, turned by up to
// `randomness` degrees; with fadeOut the swings shrink to nothing. They end where they started.
// The position shake moves the anchored position by up to `strength` units on each axis.
Tween ShakePosition(RectTransform& rect, float seconds, Vec2 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(RectTransform& rect, float seconds, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

// A plain number from `from` to `to`, handed to onUpdate at every update. Tied to no object unless
// SetTarget ties it.
Tween Float(float from, float to, float seconds, std::function<void(float)> onUpdate);

// Kills every tween running on target (and every sequence holding one); the number killed.
int Kill(GameObject& target, bool complete = false);
bool IsTweening(const GameObject& target);

}  // namespace Tweens
}  // namespace engine
