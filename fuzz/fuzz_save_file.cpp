// The arcade save file's reader over any text: it must never crash, and a record it accepts must
// write back to a text that reads as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/GameDataSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string problem;
    const auto read =
        GameDataSave::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), problem);
    if (!read) {
        if (problem.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string written = GameDataSave::ToJson(*read);
    const auto again = GameDataSave::FromJson(written, problem);
    if (!again || GameDataSave::ToJson(*again) != written) std::abort();
    return 0;
}
