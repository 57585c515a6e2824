#pragma once
// The player's coin wallet. The balance lives only in the stored setting "Money" (default 100, not
// stored by a read); every write stores it and then tells MoneyChengeEvt's subscribers the new
// balance. Sums are worked out in 64 bits and kept within the 32-bit range, so a huge reward can
// never wrap the balance round to a negative number.
#include <cstdint>
#include <string>

#include "core/Event.h"

class UserData {
  public:
    using MoneyEvt = engine::Delegate<void(int32_t)>;

    static int32_t Money();
    static void Money(int32_t value);

    static void AddMoney(int32_t val);
    static void ReduceMoney(int32_t val);  // never below 0
    static void SetMoney(int32_t val);     // a negative value is ignored
    static std::string GetBasicInfo();     // the balance as decimal text

    static inline Core::Event<int32_t> MoneyChengeEvt;
};
