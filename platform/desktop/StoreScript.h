#pragma once
// How the desktop store answers purchases, read from "desktop-store.json" in the data folder. The
// file is optional and every member is too; a purchase of a product the file does not mention is
// answered with success after one second of real time, exactly once, naming the product as bought.
//
//   {
//     "delay": 1.0,            seconds of real time before the answer (0 to 600)
//     "outcome": "success",    "success", "failure" or "none" (the store never answers)
//     "repeat": 1,             how many times the answer is sent (0 to 10; more than 1: duplicates)
//     "upperCase": false,      the answer spells the product id in capitals
//     "answerSku": "coin_5",   the answer names this product instead of the one bought
//     "prices": {"coin_2": "1,99 €"},       the store's localised price texts
//     "skus": {"coin_40": {"outcome": "failure"}}   the same members for one product
//   }
//
// Parse never fails: a member of the wrong type or out of range is reported in `problems` and its
// default is used, so a typo in the file changes one answer, never the whole store.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

enum class StoreOutcome { Success, Failure, None };

struct StoreAnswer {
    float delay = 1.0f;
    StoreOutcome outcome = StoreOutcome::Success;
    int repeat = 1;
    bool upperCase = false;
    std::string answerSku;  // empty: the product bought
};

struct StoreScript {
    StoreAnswer defaults;
    std::map<std::string, StoreAnswer, std::less<>> skus;
    std::map<std::string, std::string, std::less<>> prices;

    const StoreAnswer& For(std::string_view sku) const;
    // The product id the answer names, as the store spells it.
    static std::string AnsweredSku(const StoreAnswer& answer, std::string_view bought);

    static constexpr std::string_view kFileName = "desktop-store.json";
    static constexpr float kMaxDelay = 600;
    static constexpr int kMaxRepeat = 10;
};

struct StoreScriptRead {
    StoreScript script;
    std::vector<std::string> problems;
};

StoreScriptRead ParseStoreScript(std::string_view text);

}  // namespace desktop
