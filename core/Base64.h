#pragma once
// Base64 with the standard alphabet and padding, no line breaks (RFC 4648 section 4), through Nettle.
#include <optional>
#include <string>
#include <string_view>

namespace Core {

class Base64 {
  public:
    static std::string Encode(std::string_view bytes);
    // nullopt when the text is not Base64 (bad character, bad padding, a dangling partial group).
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Core
