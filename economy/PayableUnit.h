#pragma once
// One product of the store: its id (the SKU), its list price in US dollars and what it grants. A
// value: copied into events and into the pending purchase. Only the constructors set the fields;
// the game reads Sku, Price and Coins, the other fields belong to offers no catalogue entry uses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class PayableUnit {
  public:
    static PayableUnit Create(std::string sku, float price, int32_t coins);
    static PayableUnit Create(std::string sku, float price, int32_t coins, bool isEnterShow,
                              std::string banner, std::string bouns, int32_t bombs, int32_t hints,
                              int32_t bigHints);
    static PayableUnit Create(std::string sku, float price, bool isLevelOrder, int32_t freeLevels,
                              bool isEnterShow);
    static PayableUnit Create(std::string sku, float price, float oldPrice, int32_t coins, int32_t hints,
                              int32_t limitTime, int32_t off);

    // Same product: the SKUs are equal, letter case included. Nothing else is compared.
    static bool Equals(const PayableUnit& unitA, const PayableUnit& unitB);
    bool IsNoAdUnit() const { return sku_ == "no_ads"; }

    const std::string& Sku() const { return sku_; }
    float Price() const { return price_; }
    int32_t Coins() const { return coins_; }
    int32_t Credits() const { return credits_; }
    int32_t Bombs() const { return bombs_; }
    int32_t Hints() const { return hints_; }
    int32_t BigHints() const { return bigHints_; }
    const std::optional<std::string>& Banner() const { return banner_; }
    const std::optional<std::string>& Bouns() const { return bouns_; }
    bool IsEnterShow() const { return isEnterShow_; }
    bool IsLevelOrder() const { return isLevelOrder_; }
    int32_t FreeLevels() const { return freeLevels_; }
    int32_t LimitTime() const { return limitTime_; }
    float OldPrice() const { return oldPrice_; }
    int32_t Off() const { return off_; }

  private:
    static std::string ConvertSku(std::string sku) { return sku; }

    std::string sku_;
    float price_ = 0;
    int32_t coins_ = 0;
    int32_t credits_ = 0;
    int32_t bombs_ = 0;
    int32_t hints_ = 0;
    int32_t bigHints_ = 0;
    std::optional<std::string> banner_;
    std::optional<std::string> bouns_;
    bool isEnterShow_ = false;
    bool isLevelOrder_ = false;
    int32_t freeLevels_ = 0;
    int32_t limitTime_ = 0;
    float oldPrice_ = 0;
    int32_t off_ = 0;
};
