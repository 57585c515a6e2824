#pragma once
// Private to the tween layer: the timeline every tween and sequence runs on.
//
// A node's own timeline is its delay, then `loops` passes of `duration` seconds (loops < 0: without
// end). Render(position) brings the node to a point of that timeline: it captures the start values
// on the first render past the delay, writes the values of that moment and collects, rather than
// calls, the callbacks that became due (nested completions, sequence callbacks, its own OnComplete).
// The top-level node then calls them in timeline order, so a callback may create, kill or destroy
// anything: no list is being walked while it runs, and each call re-checks whether the node was
// killed meanwhile.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/GameObject.h"

namespace engine::detail {

struct TweenEvents {
    struct Due {
        double time;  // on the top-level node's timeline, for ordering
        std::function<void()> call;
    };
    std::vector<Due> due;
    bool targetLost = false;  // a node found its target destroyed: the whole tween stops silently
    bool holdStarts = false;  // tweens that would start exactly now wait for the callbacks due now
    bool held = false;        // some did
};

class TweenNode {
  public:
    virtual ~TweenNode() = default;

    // Settings, given when the tween is made.
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool realTime = false;
    std::function<void()> onComplete;

    // The object the tween runs on (killed with it, found by Tweens::Kill), and the component it
    // writes, if it writes one (a fade stops when its image is destroyed, too).
    void SetTarget(GameObject& object) {
        target_ = Ref<GameObject>(&object);
        hasTarget_ = true;
    }
    void SetSubject(Object& written) {
        subject_ = Ref<Object>(&written);
        hasSubject_ = true;
    }
    virtual bool TargetsAlive() const;
    virtual bool RunsOn(const GameObject& object) const;

    double Span() const;  // delay and every pass; infinite for endless loops
    bool Finished() const { return finished_; }
    bool Killed() const { return killed_; }
    bool Active() const { return !finished_ && !killed_; }
    bool Started() const { return captured_; }
    bool nested = false;  // owned by a sequence, which drives it

    // Top level: moves the node's clock on and runs what became due.
    void AdvanceBy(float seconds);
    // Kill: with complete, the node jumps to its end (the end of the current pass for endless loops)
    // and every callback still due runs, as if it had played out.
    void Kill(bool complete);
    void KillSilently() { killed_ = true; }

    // Brings the node to `position` seconds on its own timeline. `base` is where that timeline's zero
    // lies on the top-level node's timeline.
    void Render(double position, double base, TweenEvents& out);
    // The earliest moment of its own timeline at which a callback of it is due that has not run;
    // infinity when none.
    virtual double NextDue() const;
    // Drops its callbacks and parts once it is over, so a callback that holds the tween's own
    // handle does not keep it alive for ever.
    virtual void Release() { onComplete = nullptr; }
    // Back to the start of its timeline, keeping the captured start values (a looping sequence
    // replays its tweens from where they first started).
    void Rewind();

  protected:
    // Reads the start values; called once, at the first render past the delay.
    virtual void Capture() {}
    // Writes the values `local` seconds into the current pass (0 <= local <= duration).
    virtual void RenderPass(double local, double passBase, TweenEvents& out);
    // Value tweens: writes the value at time fraction u; `end` is the exact end of the pass.
    virtual void ApplyAt(float /*u*/, bool /*end*/) {}
    // Sequences: a new pass begins; their tweens and callbacks are due again.
    virtual void RestartPass() {}
    float Eased(float u) const { return Evaluate(ease, u); }
    // Where the current pass starts on its own timeline.
    double PassStart() const { return delay + double(duration) * pass_; }
    bool MorePasses() const { return loops < 0 || pass_ + 1 < loops; }

  private:
    void Goto(double position);

    Ref<GameObject> target_;
    Ref<Object> subject_;
    bool hasTarget_ = false;
    bool hasSubject_ = false;

    double clock_ = 0;  // top level: seconds since the first update
    int pass_ = 0;
    bool captured_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool busy_ = false;       // its callbacks are running
    bool finishing_ = false;  // Kill(complete) was asked while busy
};

}  // namespace engine::detail
