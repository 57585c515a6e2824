/*
 * Takes a purchase from the buy press to the store's answer. GotoPayment puts the product in
 * currentPayableUnit, opens the waiting dialog and asks the platform to buy; the answer arrives by
 * name through OnMessage, and TakeMatch pairs it with a product by id. A success is announced to
 * listeners, then recorded and reported. If no answer comes in time, Update moves the product to
 * late_, where it can still be matched while a new purchase starts.
 */
#include "economy/PaymentController.h"

#include "core/EventDispatcherExtension.h"
#include "economy/ApplicationStart.h"
#include "economy/CoinPacks.h"
#include "economy/IapStrategy.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/AndroidAPI.h"
#include "platform/MessageTargets.h"
#include "platform/Reg.h"
#include "platform/TestHelper.h"
#include "screens/LoadingDialog.h"

using Core::Events::AppEventType;

PaymentController& PaymentController::Get() {
    if (PaymentController* live = Instance()) return *live;
    ApplicationStart::Get();  // whoever pays out must listen before the first answer can come
    engine::GameObject* object = engine::GameObject::Create(std::string(MessageTargets::kPaymentController));
    return *object->AddComponent<PaymentController>();
}

void PaymentController::Awake() {
    if (!ClaimInstance()) return;  // the first of the run already answers every purchase
}

bool PaymentController::GotoPayment(const PayableUnit& unit) {
    // One product at a time may hold the slot. Overwriting it would leave the store's answer for
    // the earlier purchase with nothing to match.
    if (currentPayableUnit) {
        engine::Log::Warn("purchase of " + unit.Sku() + " refused: " + currentPayableUnit->Sku() +
                          " is still waiting for the store");
        return false;
    }
    currentPayableUnit = unit;
    waitingSince_ = engine::Time::unscaledTime();
    LoadingDialog::StartLoading();
    // Comes last because the answer can arrive inside this call, as the failure path in
    // DoPaymentAction shows, and it needs the product in place. So true means the purchase was
    // accepted for processing, not paid, and the slot may already be empty again.
    DoPaymentAction();
    return true;
}

void PaymentController::DoPaymentAction() {
    if (!currentPayableUnit) return;
    IPlatformAPI& platform = Core::Reg::PlatformAPI();
    // Null on any other platform, where the check is skipped and the request goes straight out.
    const auto* android = dynamic_cast<const AndroidAPI*>(&platform);
    if (android && !android->IsResolved(AndroidAPI::Handle::activityClass)) {
        // No store will ever answer: fail now rather than leave the player behind the waiting dialog.
        PaymentFailure(currentPayableUnit->Sku());
        return;
    }
    platform.MakePurchase(currentPayableUnit->Sku());
}

// Removes the product it returns, so a repeated answer for one purchase finds nothing and grants
// nothing. The waiting product goes before the late ones, and those go oldest first. If the same
// id is both waiting and late, the first answer takes the waiting one and the second takes the
// late one.
std::optional<PayableUnit> PaymentController::TakeMatch(std::string_view msg) {
    if (currentPayableUnit && CoinPacks::SameSku(msg, currentPayableUnit->Sku())) {
        std::optional<PayableUnit> unit = std::move(currentPayableUnit);
        // A moved-from optional still counts as holding a value; without the reset GotoPayment
        // would go on refusing purchases.
        currentPayableUnit.reset();
        return unit;
    }
    for (auto it = late_.begin(); it != late_.end(); ++it) {
        if (CoinPacks::SameSku(msg, it->Sku())) {
            // Copied out first, because erase destroys the element that the iterator points to.
            PayableUnit unit = *it;
            late_.erase(it);
            return unit;
        }
    }
    return std::nullopt;
}

void PaymentController::PaymentSuccess(std::string_view msg) {
    LoadingDialog::EndLoading(false);
    // True for any product whose id equals the message exactly, letter case included; it speaks of
    // "no_ads" only together with the test below.
    const bool noAdsPending = currentPayableUnit && currentPayableUnit->Sku() == msg;
    if (msg == "no_ads" && !noAdsPending) {
        Core::Reg::IsNOAdFree = true;
        return;
    }
    std::optional<PayableUnit> unit = TakeMatch(msg);
    if (!unit) {
        engine::Log::Warn("PaymentSuccess for \"" + std::string(msg) +
                          "\" matches no pending purchase; nothing is granted");
        return;
    }
    // Listeners pay out on this event, so it comes before the records and reports.
    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(), AppEventType::PAYMENT_SUCCEED,
                                                  *unit, std::string(msg));
    TestHelper::RecordPurchasedAction(unit->Sku());
    IapStrategy::SetPurchased();
    // A product with an empty id still sets the purchased flag but gets no entry in the list.
    if (!unit->Sku().empty()) IapStrategy::RecordPurchasedSKU(unit->Sku(), unit->Price());
    IPlatformAPI& platform = Core::Reg::PlatformAPI();
    // The value comes from the price table by product id, not from the unit's own price.
    platform.RecordPurchaseSuccess(getUSDPriceString(unit->Sku()));
    platform.ReportEvent("purchase_coins", "success", std::to_string(unit->Coins()));
}

void PaymentController::PaymentFailure(std::string_view msg) {
    LoadingDialog::EndLoading(false);
    std::optional<PayableUnit> unit = TakeMatch(msg);
    if (!unit) {
        engine::Log::Warn("PaymentFailure for \"" + std::string(msg) + "\" matches no pending purchase");
        return;
    }
    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(), AppEventType::PAYMENT_FAILED,
                                                  *unit, std::string(msg));
    Core::Reg::PlatformAPI().ReportEvent("purchase_coins", "failure", std::to_string(unit->Coins()));
}

std::string PaymentController::getUSDPriceString(std::string_view sku) {
    return CoinPacks::UsdPriceText(sku);
}

void PaymentController::Update() {
    if (!currentPayableUnit || engine::Time::unscaledTime() - waitingSince_ < kAnswerTimeout) return;
    engine::Log::Warn("the store has not answered the purchase of " + currentPayableUnit->Sku() +
                      " yet; it stays open and pays when the answer comes");
    // Kept so that TakeMatch can still find it; entries have no time limit and leave when an
    // answer takes them.
    late_.push_back(std::move(*currentPayableUnit));
    // Frees the slot for the next purchase and stops this timeout from firing again on the
    // following update.
    currentPayableUnit.reset();
    LoadingDialog::EndLoading(false);
}

void PaymentController::OnMessage(std::string_view method, std::string_view argument) {
    // The names must match exactly; any other message is logged and dropped.
    if (method == "PaymentSuccess")
        PaymentSuccess(argument);
    else if (method == "PaymentFailure")
        PaymentFailure(argument);
    else
        engine::Log::Warn("PaymentController takes no message " + std::string(method));
}
