/*
 * Builds products through four factory forms. The longer ones start from the three-argument form,
 * so the id passes through ConvertSku in one place, and fields a form does not take keep their
 * defaults.
 */
#include "economy/PayableUnit.h"

PayableUnit PayableUnit::Create(std::string sku, float price, int32_t coins) {
    PayableUnit unit;
    unit.sku_ = ConvertSku(std::move(sku));
    unit.price_ = price;
    unit.coins_ = coins;
    return unit;
}

// Banner and bouns hold a value here even when the text is empty; the other forms leave them
// nullopt.
PayableUnit PayableUnit::Create(std::string sku, float price, int32_t coins, bool isEnterShow,
                                std::string banner, std::string bouns, int32_t bombs, int32_t hints,
                                int32_t bigHints) {
    PayableUnit unit = Create(std::move(sku), price, coins);
    unit.isEnterShow_ = isEnterShow;
    unit.banner_ = std::move(banner);
    unit.bouns_ = std::move(bouns);
    unit.bombs_ = bombs;
    unit.hints_ = hints;
    unit.bigHints_ = bigHints;
    return unit;
}

// The forms take 3, 9, 5 and 7 arguments, so the count alone picks one; default arguments could
// make calls ambiguous.
PayableUnit PayableUnit::Create(std::string sku, float price, bool isLevelOrder, int32_t freeLevels,
                                bool isEnterShow) {
    PayableUnit unit = Create(std::move(sku), price, 0);
    unit.isLevelOrder_ = isLevelOrder;
    unit.freeLevels_ = freeLevels;
    unit.isEnterShow_ = isEnterShow;
    return unit;
}

PayableUnit PayableUnit::Create(std::string sku, float price, float oldPrice, int32_t coins, int32_t hints,
                                int32_t limitTime, int32_t off) {
    PayableUnit unit = Create(std::move(sku), price, coins);
    unit.oldPrice_ = oldPrice;
    unit.hints_ = hints;
    unit.limitTime_ = limitTime;
    unit.off_ = off;
    return unit;
}

// PaymentController matches store answers with CoinPacks::SameSku instead, which ignores letter
// case.
bool PayableUnit::Equals(const PayableUnit& unitA, const PayableUnit& unitB) {
    return unitA.sku_ == unitB.sku_;
}
