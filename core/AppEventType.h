#pragma once
#include <cstdint>

namespace Core::Events {

enum class AppEventType : int32_t {
    MATCH_WRONG = 0,  // declared for completeness; nothing dispatches it
    PAYMENT_SUCCEED = 1,
    PAYMENT_FAILED = 2,
};

}  // namespace Core::Events
