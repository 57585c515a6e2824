/*
 * Derives the 8 key bytes from the prefix and device identifier, then uses them as both key and IV
 * to turn text into Base64 content and back. The constructor does the derivation once, and Encrypt
 * and Decrypt only read the result. Changing how characters map to bytes would make existing files
 * unreadable.
 */
#include "core/PrefsCipher.h"

#include <cstdint>

#include "core/Base64.h"

namespace Core {

namespace {
// Length of the UTF-8 sequence starting at text[i], or 0 when it is not a valid one.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
    const uint8_t lead = byte(i);
    size_t length = 0;
    uint32_t codePoint = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, codePoint = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, codePoint = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, codePoint = lead & 0x07;
    else
        return 0;
    // Checked before the loop, which reads the following bytes without a bounds check.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length. C3 A9 gives 0xE9, at least 0x80, and passes; C0 AF gives 0x2F, which fits
    // in one byte, and is refused.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF) return 0;  // overlong or beyond Unicode
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;             // surrogate halves
    return length;
}

// The first `count` characters of `text` as ASCII bytes.
void PutAscii(std::string_view text, size_t count, uint8_t* out) {
    size_t i = 0;
    for (size_t k = 0; k < count; ++k) {
        if (i >= text.size()) {
            out[k] = '0';
            continue;
        }
        const size_t length = SequenceLength(text, i);
        // Counts characters, not bytes: the identifier "é1" gives "?100", the two bytes of é
        // becoming one '?'. An invalid byte gives one '?' and advances by one.
        out[k] = length == 1 ? static_cast<uint8_t>(text[i]) : '?';
        i += length == 0 ? 1 : length;
    }
}
}  // namespace

PrefsCipher::PrefsCipher(std::string_view keyPrefix, std::string_view deviceId) {
    PutAscii(keyPrefix, 4, key_.data());
    PutAscii(deviceId, 4, key_.data() + 4);
}

std::string PrefsCipher::Encrypt(std::string_view text) const {
    // PKCS#7 would pad an empty text to a full block, so this case is handled apart to keep the
    // content empty.
    if (text.empty()) return {};
    return Base64::Encode(DesCbc(key_, key_).EncryptPadded(text));
}

std::optional<std::string> PrefsCipher::Decrypt(std::string_view content) const {
    if (content.empty()) return std::string();
    std::optional<std::string> bytes = Base64::Decode(content);
    if (!bytes) return std::nullopt;
    std::optional<std::string> text = DesCbc(key_, key_).DecryptPadded(*bytes);
    return text;
}

}  // namespace Core
