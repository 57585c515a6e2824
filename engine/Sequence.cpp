/*
 * Keeps tweens and callbacks as items with start times on one timeline and plays them as a single
 * tween node. The public methods find the node behind the handle, ask it whether it is still open,
 * then place an item or stretch the duration. During play, RenderPass turns the pass's local time
 * into timeline time, renders the tweens already reached and queues callbacks in the event list
 * with their due times. RestartPass makes the items ready for another pass.
 */
#include "engine/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/TweenNode.h"
#include "engine/World.h"

namespace engine {

namespace {

class SequenceNode final : public detail::TweenNode {
  public:
    // Linear lets timeline time run at the pace of the pass, so items keep their own lengths
    // unless another ease is set.
    SequenceNode() { ease = Ease::Linear; }

    // Whether the sequence may still be filled; logs why not.
    bool Open(const char* operation) const {
        if (!nested && !Started() && Active()) return true;
        Log::Error(std::string("Sequence::") + operation +
                   ": the sequence has started or sits in another sequence; nothing added");
        return false;
    }

    void Place(double at, const std::shared_ptr<detail::TweenNode>& tween) {
        if (tween.get() == this || tween->nested || tween->Started() || !tween->Active()) {
            Log::Error(
                "Sequence: a tween that has started, is in a sequence or is the sequence itself "
                "cannot be added");
            return;
        }
        // Settled before Span() is read below, because the sequence's length is built from it.
        if (tween->loops < 0) {
            Log::Error("Sequence: a tween that loops without end plays once inside a sequence");
            tween->loops = 1;
        }
        // From here a second placing is refused, and a sequence placed this way no longer opens
        // for filling.
        tween->nested = true;
        items_.push_back({at, tween, nullptr});
        // Only tweens move this; after a callback or an interval, Join still pairs with the last
        // tween. With spans 2, 1 and 4, Append, Append, Join start at 0, 2 and 2, and the duration
        // becomes 6.
        lastStart_ = at;
        Cover(at + tween->Span());
    }
    void Call(double at, std::function<void()> call) {
        items_.push_back({at, nullptr, std::move(call)});
        Cover(at);
    }
    // The duration only grows, so an insert that ends inside the timeline leaves the next Append's
    // place unchanged.
    void Cover(double end) { duration = std::max(duration, static_cast<float>(end)); }
    double lastStart() const { return lastStart_; }

    // One item whose target is gone makes the whole sequence report its targets as not alive.
    bool TargetsAlive() const override {
        return TweenNode::TargetsAlive() && std::all_of(items_.begin(), items_.end(), [](const Item& item) {
                   return !item.tween || item.tween->TargetsAlive();
               });
    }
    bool RunsOn(const GameObject& object) const override {
        return TweenNode::RunsOn(object) || std::any_of(items_.begin(), items_.end(), [&](const Item& item) {
                   return item.tween && item.tween->RunsOn(object);
               });
    }

    double NextDue() const override {
        double next = TweenNode::NextDue();
        if (!Active()) return next;
        // Times of the sequence's timeline; with an ease other than Linear they are only a guide for
        // splitting a step, which stays correct either way.
        const double base = PassStart();
        if (MorePasses()) next = std::min(next, base + duration);
        for (const Item& item : items_) {
            // A child's due time counts from its own start: with the pass starting at 10, the item
            // at 2 and the child due at 0.5, the result is 12.5.
            if (item.tween && item.tween->Active())
                next = std::min(next, base + item.at + item.tween->NextDue());
            else if (!item.tween && !item.called)
                next = std::min(next, base + item.at);
        }
        return next;
    }

    void Release() override {
        TweenNode::Release();
        for (Item& item : items_)
            if (item.tween) item.tween->Release();
        items_.clear();
    }

  protected:
    // Testing for the end first also keeps an empty sequence, with duration 0, from dividing by
    // zero.
    void RenderPass(double local, double passBase, detail::TweenEvents& out) override {
        // The sequence's ease bends its whole timeline; an overshooting ease is clamped to it.
        const double at =
            local >= duration ? duration : double(Eased(static_cast<float>(local / duration))) * duration;
        for (Item& item : items_) {
            if (at < item.at) continue;
            if (item.tween) {
                // The cap lets a step past a tween's end still render that end: an item at 1 with
                // span 2, seen at 3.5, renders at 2.
                item.tween->Render(std::min(at - item.at, item.tween->Span()), passBase + item.at, out);
            } else if (!item.called) {
                // Marked so that later renders of this pass do not queue it again; the item keeps
                // its function for further passes.
                item.called = true;
                if (item.call) out.due.push_back({passBase + item.at, item.call});
            }
        }
    }
    void RestartPass() override {
        for (Item& item : items_) {
            item.called = false;
            if (item.tween) item.tween->Rewind();
        }
    }

  private:
    struct Item {
        double at;
        std::shared_ptr<detail::TweenNode> tween;  // or a callback
        std::function<void()> call;
        bool called = false;
    };
    // In the order added, not by start time, so loops must look at every item.
    std::vector<Item> items_;
    double lastStart_ = 0;
};

// The unchecked cast relies on callers passing a Sequence, whose node Create makes. An inert
// handle gives null, and the methods below then do nothing.
SequenceNode* NodeOf(const Tween& sequence) {
    return static_cast<SequenceNode*>(sequence.node().get());
}

}  // namespace

Sequence Sequence::Create() {
    Sequence sequence;
    sequence.node_ = std::make_shared<SequenceNode>();
    World::Current().tweens().Add(sequence.node_);
    return sequence;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = NodeOf(*this); s && tween.node() && s->Open("Append")) s->Place(s->duration, tween.node());
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = NodeOf(*this); s && tween.node() && s->Open("Join")) s->Place(s->lastStart(), tween.node());
    return *this;
}
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto* s = NodeOf(*this); s && tween.node() && s->Open("Insert"))
        s->Place(std::max(0.0f, atSeconds), tween.node());
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // An interval adds no item; a negative one counts as 0.
    if (auto* s = NodeOf(*this); s && s->Open("AppendInterval"))
        s->Cover(s->duration + std::max(0.0f, seconds));
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> call) {
    if (auto* s = NodeOf(*this); s && s->Open("AppendCallback")) s->Call(s->duration, std::move(call));
    return *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> call) {
    if (auto* s = NodeOf(*this); s && s->Open("InsertCallback"))
        s->Call(std::max(0.0f, atSeconds), std::move(call));
    return *this;
}

}  // namespace engine
