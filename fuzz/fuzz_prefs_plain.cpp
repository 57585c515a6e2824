// The plain preferences file an older build left behind, as the game reads it. Whatever loads must
// write back and load again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/PrefsFile.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetSink([](std::string_view, std::string_view) {});
    static const Core::PrefsCipher cipher(Core::PrefsCipher::kDefaultKeyPrefix, "3fa9c0d1");
    auto read = Core::PrefsFile::Read(std::string_view(reinterpret_cast<const char*>(data), size), nullptr);
    if (read.table) {
        auto again = Core::PrefsFile::Read(Core::PrefsFile::Write(*read.table, cipher), &cipher);
        if (!again.table) std::abort();
    }
    return 0;
}
