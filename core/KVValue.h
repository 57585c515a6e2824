#pragma once
// One typed value of the key-value store, and its text and type tag in the preferences file.
// A record with a type tag the game does not know keeps its raw text and tag: the key reads as
// holding no value, and the record is written back exactly as it was read, so nothing is lost.
// The one exception is a tag that cannot be written back unambiguously (empty, or holding a ';', a
// space or a control character, which the separators or the final line break would swallow): such
// a record is dropped at the next write rather than corrupting the records around it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Core {

struct KVUnsupported {
    std::string text;
    std::string tag;
    bool operator==(const KVUnsupported&) const = default;
};

using KVValue = std::variant<std::string, int32_t, bool, float, int64_t, KVUnsupported>;
using KVTable = std::map<std::string, KVValue, std::less<>>;

class KVValueText {
  public:
    static std::string_view TypeTag(const KVValue& value);  // "System.String", "System.Int32", ...
    static std::string Text(const KVValue& value);          // as written in the file
    // The value a record holds: KVUnsupported for an unknown tag, nullopt when the text does not
    // read as the tagged type.
    static std::optional<KVValue> Read(std::string_view tag, std::string_view text);
    // Whether the value can go back into a file (see KVUnsupported above).
    static bool Writable(const KVValue& value);
};

}  // namespace Core
