/*
 * Balance changes all pass through Money(value), which stores before it raises, so a subscriber
 * that reads Money() gets the new balance.
 */
#include "core/UserData.h"

#include <algorithm>

#include "core/Keys.h"

namespace {
// Adding 100 to 2147483600 gives 2147483700, which is held at 2147483647.
int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
}  // namespace

int32_t UserData::Money() {
    return Core::Keys::Money.Get();
}

void UserData::Money(int32_t value) {
    Core::Keys::Money.Set(value);
    MoneyChengeEvt.Raise(value);
}

void UserData::AddMoney(int32_t val) {
    Money(Clamped(int64_t{val} + Money()));
}

void UserData::ReduceMoney(int32_t val) {
    Money(Clamped(std::max<int64_t>(0, int64_t{Money()} - val)));
}

void UserData::SetMoney(int32_t val) {
    if (val >= 0) Money(val);
}

std::string UserData::GetBasicInfo() {
    return std::to_string(Money());
}
