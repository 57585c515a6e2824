// The encrypted preferences file as the game reads it. Half the inputs are taken as the file's
// bytes (Base64, block and padding checks); the other half are encrypted first, so the parser is
// reached behind a successful decryption too. Whatever loads must write back and load again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/PrefsFile.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetSink([](std::string_view, std::string_view) {});
    if (size == 0) return 0;
    static const Core::PrefsCipher cipher(Core::PrefsCipher::kDefaultKeyPrefix, "3fa9c0d1");
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string content = (data[0] & 1) ? cipher.Encrypt(bytes) : std::string(bytes);
    auto read = Core::PrefsFile::Read(content, &cipher);
    if (read.table) {
        auto again = Core::PrefsFile::Read(Core::PrefsFile::Write(*read.table, cipher), &cipher);
        if (!again.table) std::abort();
    }
    return 0;
}
