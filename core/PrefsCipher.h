#pragma once
// The encryption of the preferences file: DES-CBC with PKCS#7 padding, then Base64. Key and IV are
// the same 8 bytes: the ASCII of a fixed 4-character key prefix followed by the first 4 characters
// of the device identifier. A character outside ASCII becomes '?', and a prefix or identifier shorter
// than 4 characters is filled up with '0', so every device gets a full key. A file is therefore bound
// to its device: after the identifier changes it no longer decrypts.
#include <optional>
#include <string>
#include <string_view>

#include "core/DesCbc.h"

namespace Core {

class PrefsCipher {
  public:
    // The game's built-in key prefix; the tools take it as their default too.
    static constexpr std::string_view kDefaultKeyPrefix = "Wq7r";

    PrefsCipher(std::string_view keyPrefix, std::string_view deviceId);

    const DesCbc::Block& KeyMaterial() const { return key_; }

    // The empty text encrypts to the empty content and back, without running the cipher.
    std::string Encrypt(std::string_view text) const;
    // nullopt when the content is not Base64, not whole blocks or badly padded. The text's bytes are
    // kept as they are: the game writes what it stored, and a bad key is caught by the parser anyway.
    std::optional<std::string> Decrypt(std::string_view content) const;

  private:
    DesCbc::Block key_;
};

}  // namespace Core
