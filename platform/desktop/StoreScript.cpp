/*
 * Turns the script's JSON text into a StoreScript and picks the answer for a product. The
 * top-level members are read first into the defaults, and each entry under skus then starts from
 * those, so that order matters. A part that can't be used adds a line to problems and reading goes
 * on with the rest.
 */
#include "platform/desktop/StoreScript.h"

#include <nlohmann/json.hpp>

namespace desktop {

using nlohmann::json;

namespace {

// Reads the members of one answer on top of `base`, reporting what it cannot use.
StoreAnswer ReadAnswer(const json& object, StoreAnswer base, const std::string& where,
                       std::vector<std::string>& problems) {
    // The prefix in where is empty for the top level and names the product for an entry under
    // skus, so each report tells which answer it concerns.
    auto problem = [&](const std::string& member, const std::string& why) {
        problems.push_back(where + "\"" + member + "\" " + why + "; the default is used");
    };
    if (auto it = object.find("delay"); it != object.end()) {
        // The type is checked before the value is read, because get throws on a mismatch. A
        // rejected value leaves base as it came in, which for a product means the file's own
        // top-level setting.
        if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= StoreScript::kMaxDelay)
            base.delay = it->get<float>();
        else
            problem("delay", "must be a number of seconds from 0 to 600");
    }
    if (auto it = object.find("outcome"); it != object.end()) {
        // A value that isn't a string becomes an empty text, matches none of the three words and
        // is reported like a misspelt one.
        const std::string text = it->is_string() ? it->get<std::string>() : "";
        if (text == "success")
            base.outcome = StoreOutcome::Success;
        else if (text == "failure")
            base.outcome = StoreOutcome::Failure;
        else if (text == "none")
            base.outcome = StoreOutcome::None;
        else
            problem("outcome", "must be \"success\", \"failure\" or \"none\"");
    }
    if (auto it = object.find("repeat"); it != object.end()) {
        // A number written as 2.0 is refused, since JSON reads it as floating point. The range is
        // tested in 64 bits before narrowing, as 4294967297 could otherwise turn into 1.
        if (it->is_number_integer() && it->get<int64_t>() >= 0 &&
            it->get<int64_t>() <= StoreScript::kMaxRepeat)
            base.repeat = it->get<int>();
        else
            problem("repeat", "must be a whole number from 0 to 10");
    }
    if (auto it = object.find("upperCase"); it != object.end()) {
        if (it->is_boolean())
            base.upperCase = it->get<bool>();
        else
            problem("upperCase", "must be true or false");
    }
    if (auto it = object.find("answerSku"); it != object.end()) {
        if (it->is_string())
            base.answerSku = it->get<std::string>();
        else
            problem("answerSku", "must be a text");
    }
    return base;
}

}  // namespace

// The match is exact, including case. The result refers into this script and is valid only while
// the script lives and its entry stays.
const StoreAnswer& StoreScript::For(std::string_view sku) const {
    auto found = skus.find(sku);
    return found == skus.end() ? defaults : found->second;
}

std::string StoreScript::AnsweredSku(const StoreAnswer& answer, std::string_view bought) {
    std::string sku = answer.answerSku.empty() ? std::string(bought) : answer.answerSku;
    // Applies to a replacement id as well as to the one bought: coin_5 becomes COIN_5. Only the
    // letters a to z change, whatever the locale.
    if (answer.upperCase)
        for (char& c : sku)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return sku;
}

StoreScriptRead ParseStoreScript(std::string_view text) {
    StoreScriptRead read;
    // With exceptions off, broken JSON gives a discarded value, which the next check catches. The
    // script returned then is a default-built one.
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        read.problems.push_back("it is not a JSON object; every purchase succeeds after one second");
        return read;
    }
    // Has to come before skus is read. With a top-level outcome of failure and delay of 3, a
    // product entry holding only a delay of 0 still fails, but without the wait.
    read.script.defaults = ReadAnswer(document, StoreAnswer{}, "", read.problems);
    if (auto it = document.find("prices"); it != document.end()) {
        if (it->is_object()) {
            for (const auto& [sku, price] : it->items()) {
                // A price left out here makes StorePrice return no value for that product.
                if (price.is_string())
                    read.script.prices[sku] = price.get<std::string>();
                else
                    read.problems.push_back("the price of \"" + sku + "\" must be a text; it is left out");
            }
        } else {
            read.problems.push_back("\"prices\" must be an object of product id to price text");
        }
    }
    if (auto it = document.find("skus"); it != document.end()) {
        if (it->is_object()) {
            for (const auto& [sku, answer] : it->items()) {
                // A product left out here has no entry of its own, so For gives it the defaults.
                if (answer.is_object())
                    read.script.skus[sku] =
                        ReadAnswer(answer, read.script.defaults, "\"skus\"/\"" + sku + "\": ", read.problems);
                else
                    read.problems.push_back("\"skus\"/\"" + sku + "\" must be an object; it is left out");
            }
        } else {
            read.problems.push_back("\"skus\" must be an object of product id to answer");
        }
    }
    return read;
}

}  // namespace desktop
