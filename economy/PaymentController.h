#pragma once
// The purchase flow's one controller, alive for the whole process on the persistent object
// "PaymentController", which the store's answers (PaymentSuccess, PaymentFailure with the product id)
// are addressed to. It keeps the pending purchase, shows the waiting dialog while the store decides,
// matches each answer to what is pending and announces the outcome on the game's dispatcher; the
// coins are granted by the application-wide listener of PAYMENT_SUCCEED.
//
// So that a purchase is neither lost nor paid twice:
//   - one purchase at a time: a buy pressed while one is pending is refused;
//   - an answer is matched once (product ids compare with ASCII case folding); a duplicate or an
//     answer for another product matches nothing, grants nothing and is logged;
//   - off the phone (no store class) the purchase fails at once, so the waiting dialog never hangs;
//   - when the store has not answered after kAnswerTimeout seconds of real time the waiting dialog
//     closes and the purchase waits on, unblocking the shop: a late success still pays, once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ProcessSingleton.h"
#include "economy/PayableUnit.h"
#include "engine/Messages.h"

class PaymentController : public ProcessSingleton<PaymentController>, public engine::MessageReceiver {
  public:
    // The live controller, made on its persistent object when there is none yet.
    static PaymentController& Get();

    std::optional<PayableUnit> currentPayableUnit;

    // False when the purchase did not start (another one is pending).
    bool GotoPayment(const PayableUnit& unit);
    void PaymentSuccess(std::string_view msg);
    void PaymentFailure(std::string_view msg);
    static std::string getUSDPriceString(std::string_view sku);

    // Purchases the store has not answered in time, oldest first; they still match a late answer.
    const std::vector<PayableUnit>& lateUnits() const { return late_; }

    void OnMessage(std::string_view method, std::string_view argument) override;

    static constexpr float kAnswerTimeout = 20.0f;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void DoPaymentAction();
    // Takes the pending or late purchase this answer names, if any.
    std::optional<PayableUnit> TakeMatch(std::string_view msg);

    std::vector<PayableUnit> late_;
    float waitingSince_ = 0;
};
