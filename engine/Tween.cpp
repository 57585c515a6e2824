/*
 * Tween passes its settings on to a shared node, while TweenManager plays the nodes. A new node
 * waits in joining_ until the next Advance moves it to running_, steps it and drops it once it is
 * over. A node that a sequence has taken over can stay in either list until the next sweep, so
 * every walk skips nested ones.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/TweenNode.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (node_) node_->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (node_) node_->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetUpdate(bool realTime) {
    if (node_) node_->realTime = realTime;
    return *this;
}
Tween& Tween::SetLoops(int loops) {
    // 0 becomes one pass, and -5 becomes -1.
    if (node_) node_->loops = loops < 0 ? -1 : std::max(1, loops);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> call) {
    if (node_) node_->onComplete = std::move(call);
    return *this;
}
Tween& Tween::SetTarget(GameObject& target) {
    if (node_) node_->SetTarget(target);
    return *this;
}

void Tween::Kill(bool complete) {
    if (node_) node_->Kill(complete);
}
bool Tween::IsActive() const {
    return node_ && node_->Active();
}
float Tween::Duration() const {
    return node_ ? node_->duration : 0;
}

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() {
    // A callback may hold its own tween's handle; without Release that cycle would outlive the
    // manager.
    for (const auto* list : {&running_, &joining_})
        for (const auto& node : *list)
            if (!node->nested) node->Release();
}

void TweenManager::Add(std::shared_ptr<detail::TweenNode> node) {
    joining_.push_back(std::move(node));
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    running_.insert(running_.end(), std::make_move_iterator(joining_.begin()),
                    std::make_move_iterator(joining_.end()));
    joining_.clear();
    // Indexes, not iterators: callbacks only ever append to joining_, so running_ stays as it is.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenNode& node = *running_[i];
        // A callback run earlier in this walk may have killed this node or put it into a sequence.
        if (node.nested || !node.Active()) continue;
        // Render returns before its own target check while the delay lasts, so this is what stops
        // a tween whose object dies during the delay.
        if (!node.TargetsAlive()) {
            node.KillSilently();
            continue;
        }
        node.AdvanceBy(node.realTime ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(running_, [](const auto& node) {
        // Leaves without Release, which would drop callbacks the sequence still has to run.
        if (node->nested) return true;  // its sequence has it now
        if (node->Active()) return false;
        node->Release();
        return true;
    });
}

int TweenManager::Kill(const GameObject& target, bool complete) {
    // A snapshot: completing tweens runs callbacks, which may make or kill more.
    std::vector<std::shared_ptr<detail::TweenNode>> hit;
    // Both lists are searched, as a tween made since the last Advance is still in joining_.
    for (const auto* list : {&running_, &joining_})
        for (const auto& node : *list)
            if (!node->nested && node->Active() && node->RunsOn(target)) hit.push_back(node);
    for (auto& node : hit)
        node->Kill(complete);
    // Counts the snapshot, including a tween that an earlier one's callback ended first.
    return static_cast<int>(hit.size());
}

bool TweenManager::IsTweening(const GameObject& target) const {
    for (const auto* list : {&running_, &joining_})
        for (const auto& node : *list)
            if (!node->nested && node->Active() && node->RunsOn(target)) return true;
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (const auto* list : {&running_, &joining_})
        n += std::count_if(list->begin(), list->end(),
                           [](const auto& node) { return !node->nested && node->Active(); });
    return n;
}

}  // namespace engine
