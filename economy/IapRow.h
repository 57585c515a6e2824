#pragma once
// One product row of the shop: the coins it grants, its price, and a buy button that starts the
// purchase. The price is the store's own text when it has one, else the list price in dollars.
#include <string>

#include "economy/PayableUnit.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class IapRow : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> numCoinsText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> buyButton;
    PayableUnit cachedItem = PayableUnit::Create("", 0, 0);

    void Fill(const PayableUnit& item);
    void OnPurchaseButtonPressed();
    static void LogSkuClick(const std::string& /*sku*/) {}

    // "7,500  Coins": digit groups of three, two spaces before the word.
    static std::string CoinsText(int32_t coins);
    // "$1.99", the same whatever the machine's locale.
    static std::string DollarText(float price);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
