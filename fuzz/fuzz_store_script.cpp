// The desktop store's script file, as the stand-in reads it at every purchase. Whatever it holds,
// reading ends in a usable script whose answers stay within their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/desktop/StoreScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read = desktop::ParseStoreScript(std::string_view(reinterpret_cast<const char*>(data), size));
    auto check = [](const desktop::StoreAnswer& a) {
        if (!(a.delay >= 0 && a.delay <= desktop::StoreScript::kMaxDelay)) std::abort();
        if (a.repeat < 0 || a.repeat > desktop::StoreScript::kMaxRepeat) std::abort();
    };
    check(read.script.defaults);
    for (const auto& [sku, answer] : read.script.skus) {
        check(answer);
        (void)desktop::StoreScript::AnsweredSku(answer, sku);
    }
    return 0;
}
