/*
 * Builds a JSON snapshot of the wallet from the balance, the payment controller and the stored
 * purchase records. A missing controller or an unreadable purchase list becomes an empty value
 * rather than an error.
 */
#include "economy/WalletDump.h"

#include "core/KVStorage.h"
#include "core/UserData.h"
#include "economy/IapStrategy.h"
#include "economy/PaymentController.h"
#include "platform/TestHelper.h"

namespace {
nlohmann::json Unit(const PayableUnit& unit) {
    return {{"sku", unit.Sku()}, {"coins", unit.Coins()}, {"price", unit.Price()}};
}
}  // namespace

nlohmann::json WalletDump() {
    using Core::KVStorage;
    nlohmann::json wallet;
    wallet["coins"] = UserData::Money();
    // Instance() rather than Get(), so taking a dump does not create the controller; without one,
    // pending is null and late is [].
    const PaymentController* controller = PaymentController::Instance();
    wallet["pending"] = controller && controller->currentPayableUnit ? Unit(*controller->currentPayableUnit)
                                                                     : nlohmann::json();
    wallet["late"] = nlohmann::json::array();
    if (controller)
        for (const PayableUnit& unit : controller->lateUnits())
            wallet["late"].push_back(Unit(unit));
    wallet["isPurchased"] =
        KVStorage::HasKey(IapStrategy::kIsPurchased) && KVStorage::GetBool(IapStrategy::kIsPurchased, false);
    wallet["lastPurchasedSku"] = KVStorage::HasKey(TestHelper::KEY_LAST_PURCHASED_SKU)
                                     ? KVStorage::GetString(TestHelper::KEY_LAST_PURCHASED_SKU, "")
                                     : "";
    nlohmann::json purchases = nlohmann::json::array();
    if (KVStorage::HasKey(IapStrategy::kPurchasedList)) {
        // The false argument turns parse exceptions off: broken text gives a discarded value,
        // which is not an array, so purchases stays [].
        nlohmann::json stored =
            nlohmann::json::parse(KVStorage::GetString(IapStrategy::kPurchasedList, ""), nullptr, false);
        if (stored.is_array()) purchases = std::move(stored);
    }
    wallet["purchases"] = std::move(purchases);
    return wallet;
}
