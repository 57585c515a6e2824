/*
 * Joins the cipher and the record parser into one path from file content to table and back. Read
 * goes through ToText, so plain and encrypted files meet the same parser after the decryption
 * step.
 */
#include "core/PrefsFile.h"

#include "core/PrefsText.h"

namespace Core {

PrefsFile::Text PrefsFile::ToText(std::string_view content, const PrefsCipher* cipher) {
    std::string text;
    if (cipher) {
        std::optional<std::string> plain = cipher->Decrypt(content);
        if (!plain) return {std::nullopt, "it does not decrypt with this device's key"};
        text = std::move(*plain);
    } else {
        text = content;
    }
    // At most one line break goes: "a\r\n" becomes "a", "a\n\n" becomes "a\n". Left in place, it
    // would join the last type tag, and "System.Int32\n" would read as an unknown type.
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
        if (!text.empty() && text.back() == '\r') text.pop_back();
    }
    return {std::move(text), {}};
}

PrefsFile::Table PrefsFile::Read(std::string_view content, const PrefsCipher* cipher) {
    Text text = ToText(content, cipher);
    if (!text.text) return {std::nullopt, std::move(text.problem)};
    PrefsText::ParseResult parsed = PrefsText::Parse(*text.text);
    return {std::move(parsed.table), std::move(parsed.problem), parsed.skipped};
}

std::string PrefsFile::Write(const KVTable& table, const PrefsCipher& cipher) {
    return cipher.Encrypt(PrefsText::Format(table));
}

}  // namespace Core
