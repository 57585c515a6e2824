#include "engine/Messages.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/WorldState.h"

namespace engine {

void Messages::Post(std::string objectName, std::string method, std::string argument) {
    CurrentState().messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

size_t Messages::PendingCount() {
    return CurrentState().messages.size();
}

void DeliverMessages(World::State& state) {
    // Most frames bring none; an empty deque still allocates, so it is not made for them.
    if (state.messages.empty()) return;
    // Messages posted while delivering wait for the next frame.
    std::deque<World::State::Message> batch;
    batch.swap(state.messages);
    for (const auto& m : batch) {
        GameObject* target = GameObject::FindInScenes(m.object);
        if (!target) {
            Log::Warn("message " + m.method + " for missing object \"" + m.object + "\" dropped");
            continue;
        }
        std::vector<Ref<Component>> receivers;
        for (const auto& c : target->components())
            if (dynamic_cast<MessageReceiver*>(c.get()) && c->isActiveAndEnabled())
                receivers.emplace_back(c.get());
        if (receivers.empty()) Log::Warn("object \"" + m.object + "\" takes no message " + m.method);
        for (auto& r : receivers)
            if (Component* c = r.Get()) dynamic_cast<MessageReceiver*>(c)->OnMessage(m.method, m.argument);
    }
}

}  // namespace engine
