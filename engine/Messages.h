#pragma once
// Messages from outside the frame loop (the platform layer, the ad SDK stand-in) to named objects.
// Post queues them; the next frame delivers them first, to every component of the first active
// object with that name that is a MessageReceiver. A message for no object is logged and dropped.
#include <string>
#include <string_view>

namespace engine {

class MessageReceiver {
  public:
    virtual ~MessageReceiver() = default;
    virtual void OnMessage(std::string_view method, std::string_view argument) = 0;
};

class Messages {
  public:
    static void Post(std::string objectName, std::string method, std::string argument);
    static size_t PendingCount();
};

}  // namespace engine
