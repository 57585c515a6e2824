#pragma once
// The application-wide end of a purchase: from its creation to its destruction it listens to the
// game's dispatcher and turns a confirmed purchase into coins and the purchaser mark, and a failed
// one into the store's notice. One per process on a persistent object, so a purchase pays exactly
// once from whatever scene its answer arrives in; a second copy removes itself.
//
// It lives with the purchase flow (not with the start-up screens) because its whole job is the
// purchase records, which the screens do not include.
#include "core/AppEvent.h"
#include "core/ProcessSingleton.h"

class ApplicationStart : public ProcessSingleton<ApplicationStart> {
  public:
    // The live one, made on its persistent object when there is none yet.
    static ApplicationStart& Get();

    void OnPaymentSucceed(Core::Events::AppEvent& evt);
    void OnPaymentFailed(Core::Events::AppEvent& evt);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool listening_ = false;
};
