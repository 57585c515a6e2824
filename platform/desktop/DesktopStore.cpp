#include "platform/desktop/DesktopStore.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/MessageTargets.h"
#include "platform/desktop/DesktopStandIn.h"

namespace desktop {

std::optional<std::string> StorePrice(const DesktopState& state, const std::string& sku) {
    const StoreScript script = state.ReadStoreScript();
    auto found = script.prices.find(sku);
    if (found == script.prices.end()) return std::nullopt;
    return found->second;
}

void StartPurchase(const DesktopState& state, const std::string& sku) {
    const StoreScript script = state.ReadStoreScript();
    // This refers into the local script, so script has to stay alive until the answer has been
    // used.
    const StoreAnswer& answer = script.For(sku);
    if (answer.outcome == StoreOutcome::None || answer.repeat == 0) {
        engine::Log::Info("desktop store: the purchase of " + sku + " will not be answered");
        return;
    }
    if (!engine::World::Exists()) return;  // no frame loop to answer through
    const char* method = answer.outcome == StoreOutcome::Success ? "PaymentSuccess" : "PaymentFailure";
    const std::string answered = StoreScript::AnsweredSku(answer, sku);
    // The copies share one delay and don't follow each other at intervals: repeat 3 with delay 1
    // queues three equal messages, each due a second from now.
    for (int i = 0; i < answer.repeat; ++i)
        DesktopStandIn::Get().PostLater(answer.delay, std::string(MessageTargets::kPaymentController), method,
                                        answered);
}

}  // namespace desktop
