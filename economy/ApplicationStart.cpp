/*
 * Settles purchases from two dispatcher events. Awake registers both handlers once this object has
 * claimed the single instance, and OnDestroy takes them off again. Each handler unpacks the same
 * outcome, a product paired with a text, then updates the game or shows a notice, and reports the
 * result to the platform.
 */
#include "economy/ApplicationStart.h"

#include <string>

#include "core/MultiValue.h"
#include "core/UserData.h"
#include "economy/IapStrategy.h"
#include "economy/PayableUnit.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/Reg.h"

using Core::Events::AppEventType;
using Core::Events::EventListener;
using Outcome = Core::MultiValue<PayableUnit, std::string>;

ApplicationStart& ApplicationStart::Get() {
    if (ApplicationStart* live = Instance()) return *live;
    engine::GameObject* object = engine::GameObject::Create("ApplicationStart");
    return *object->AddComponent<ApplicationStart>();
}

void ApplicationStart::Awake() {
    // A copy that fails the claim leaves listening_ false, so its OnDestroy does not touch the
    // dispatcher.
    if (!ClaimInstance()) return;  // the first of the run already answers every purchase
    auto& dispatcher = Core::Reg::EventDispatcher();
    dispatcher.AddEventListener(AppEventType::PAYMENT_SUCCEED,
                                EventListener(this, &ApplicationStart::OnPaymentSucceed), 0);
    dispatcher.AddEventListener(AppEventType::PAYMENT_FAILED,
                                EventListener(this, &ApplicationStart::OnPaymentFailed), 0);
    listening_ = true;
}

void ApplicationStart::OnDestroy() {
    if (!listening_) return;
    auto& dispatcher = Core::Reg::EventDispatcher();
    // The listeners are built anew from the same object and methods, so these pairs must mirror
    // those added in Awake.
    dispatcher.RemoveEventListener(AppEventType::PAYMENT_SUCCEED,
                                   EventListener(this, &ApplicationStart::OnPaymentSucceed));
    dispatcher.RemoveEventListener(AppEventType::PAYMENT_FAILED,
                                   EventListener(this, &ApplicationStart::OnPaymentFailed));
}

void ApplicationStart::OnPaymentSucceed(Core::Events::AppEvent& evt) {
    const std::optional<Outcome> outcome = evt.GetValue<Outcome>();
    // An event that carries no such outcome is ignored: nothing is paid or reported.
    if (!outcome) return;
    const PayableUnit& unit = outcome->v1();
    // AddMoney stores and announces the new balance before the purchase mark is set and the
    // free-coins flag is cleared.
    UserData::AddMoney(unit.Coins());
    IapStrategy::SetPurchased();
    Core::Reg::isShowFreeCoinsDialog = false;
    Core::Reg::PlatformAPI().ReportRealTimeEvent("sku_click", unit.Price(), "success");
}

void ApplicationStart::OnPaymentFailed(Core::Events::AppEvent& evt) {
    const std::optional<Outcome> outcome = evt.GetValue<Outcome>();
    if (!outcome) return;
    IPlatformAPI& platform = Core::Reg::PlatformAPI();
    // The store names the product; the notice says what happened to it.
    if (!outcome->v2().empty()) platform.ShowToast("Purchase not completed: " + outcome->v2());
    platform.ReportRealTimeEvent("sku_click", outcome->v1().Price(), "failure");
}
