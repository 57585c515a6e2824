#pragma once
// DES (FIPS 46-3) in CBC mode through Nettle, with or without PKCS#7 padding. DES is long broken;
// it is here because the preferences file format fixes it, not to keep anything secret.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Core {

class DesCbc {
  public:
    using Block = std::array<uint8_t, 8>;

    DesCbc(const Block& key, const Block& iv) : key_(key), iv_(iv) {}

    // Whole blocks only: the size of `data` must be a multiple of 8.
    std::string EncryptBlocks(std::string_view data) const;
    std::string DecryptBlocks(std::string_view data) const;

    std::string EncryptPadded(std::string_view data) const;
    // nullopt when `data` is not whole blocks or the padding is not valid PKCS#7.
    std::optional<std::string> DecryptPadded(std::string_view data) const;

  private:
    Block key_;
    Block iv_;
};

}  // namespace Core
