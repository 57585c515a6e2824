#include "engine/TweenNode.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

bool TweenNode::TargetsAlive() const {
    return (!hasTarget_ || target_) && (!hasSubject_ || subject_);
}

bool TweenNode::RunsOn(const GameObject& object) const {
    return hasTarget_ && target_.Get() == &object;
}

double TweenNode::Span() const {
    if (duration <= 0) return delay;  // a zero-length tween is one instant, however many loops
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + double(duration) * loops;
}

void TweenNode::Rewind() {
    pass_ = 0;
    finished_ = false;
    RestartPass();
}

void TweenNode::Render(double position, double base, TweenEvents& out) {
    if (!Active() || position < delay) return;
    if (!TweenNode::TargetsAlive()) {
        out.targetLost = true;
        return;
    }
    if (!captured_) {
        if (out.holdStarts && position <= delay) {
            out.held = true;
            return;
        }
        captured_ = true;
        Capture();
    }
    const double intoLoops = position - delay;
    int pass = 0;
    double local = 0;
    bool last = true;
    if (duration > 0) {
        const double whole = std::floor(intoLoops / duration);
        if (loops >= 0 && whole >= loops) {
            pass = loops - 1;
            local = duration;
        } else {
            pass = static_cast<int>(whole);
            local = intoLoops - whole * duration;
        }
        last = loops >= 0 && pass == loops - 1 && local >= duration;
    }
    // Passes this step went past end first, so their callbacks are not lost.
    while (pass_ < pass) {
        RenderPass(duration, base + delay + double(duration) * pass_, out);
        ++pass_;
        RestartPass();
    }
    RenderPass(local, base + delay + double(duration) * pass, out);
    if (last) {
        finished_ = true;
        if (onComplete) out.due.push_back({base + Span(), onComplete});
    }
}

void TweenNode::RenderPass(double local, double /*passBase*/, TweenEvents& /*out*/) {
    const bool end = local >= duration;
    ApplyAt(end ? 1.0f : static_cast<float>(local / duration), end);
}

void TweenNode::AdvanceBy(float seconds) {
    clock_ += seconds;
    Goto(std::min(clock_, Span()));
}

void TweenNode::Kill(bool complete) {
    // While its callbacks run, a tween that has just reached its end can still be killed: the
    // callbacks after the one asking do not run.
    if (killed_ || (finished_ && !busy_)) return;
    if (!complete) {
        killed_ = true;
        return;
    }
    if (busy_) {  // one of its own callbacks asks: play out once they have run
        finishing_ = true;
        return;
    }
    if (loops < 0) loops = pass_ + 1;
    Goto(Span());
}

double TweenNode::NextDue() const {
    return onComplete && Active() ? Span() : std::numeric_limits<double>::infinity();
}

void TweenNode::Goto(double position) {
    busy_ = true;
    double reached = -1;
    while (!killed_) {
        // Step from one due callback to the next, so that a long step runs them in timeline order
        // and each sees the values of its own moment.
        double stop = std::min(position, NextDue());
        if (stop <= reached) stop = position;
        reached = stop;
        // Callbacks due at `stop` run before tweens starting at `stop` read their start values: a
        // tween appended after another starts from what the first one's OnComplete left.
        for (bool holdStarts = true;; holdStarts = false) {
            TweenEvents events;
            events.holdStarts = holdStarts;
            Render(stop, 0, events);
            if (events.targetLost) killed_ = true;
            std::stable_sort(
                events.due.begin(), events.due.end(),
                [](const TweenEvents::Due& a, const TweenEvents::Due& b) { return a.time < b.time; });
            for (auto& due : events.due) {
                if (killed_) break;
                due.call();
            }
            if (killed_ || !events.held) break;
        }
        if (killed_) break;
        if (finishing_ && !finished_) {  // Kill(complete) came from one of the callbacks
            if (loops < 0) loops = pass_ + 1;
            position = Span();
            continue;
        }
        if (finished_ || stop >= position) break;
    }
    busy_ = false;
    finishing_ = false;
}

}  // namespace engine::detail
