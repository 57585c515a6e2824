// GetIntList over any stored text. A list that reads must be written back by SetIntList to the
// same numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/KVStore.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetSink([](std::string_view, std::string_view) {});
    // A folder that does not exist: nothing is loaded, and the store is never flushed.
    static Core::KVStore store({"/nonexistent-kvtool-fuzz", "3fa9c0d1"});
    store.SetString("list", std::string_view(reinterpret_cast<const char*>(data), size));
    if (auto numbers = store.GetIntList("list")) {
        store.SetIntList("again", *numbers);
        if (store.GetIntList("again") != numbers) std::abort();
    }
    return 0;
}
