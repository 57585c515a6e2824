// The device-id file over any bytes: an identifier it accepts is one safe word within the bound,
// and reading it again gives the same identifier.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto id =
        engine::Device::ParseIdentifier(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!id) return 0;
    if (id->empty() || id->size() > engine::Device::kMaxIdentifierLength) std::abort();
    for (const char c : *id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') std::abort();
    if (engine::Device::ParseIdentifier(*id) != id) std::abort();
    return 0;
}
