/*
 * Converts one stored value to the type tag and text of its record and back, and decides whether
 * it may be written at all. TypeTag and Text both branch on the alternative the variant holds, so
 * the two halves of a record agree; Read goes the other way and lets the tag choose the parser.
 * Nothing is kept between calls.
 */
#include "core/KVValue.h"

#include <strings.h>
#include <algorithm>
#include <charconv>

namespace Core {

namespace {
template <class T>
std::optional<KVValue> ReadNumber(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, number);
    // The whole text must be one number in range: "12x" stops short of the end, "+5" and " 5" fail
    // at the first character, and "2147483648" overflows an int32_t.
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return KVValue(number);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because strncasecmp gets a single length; without that, "true"
    // would match the start of "trueish".
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}
}  // namespace

std::string_view KVValueText::TypeTag(const KVValue& value) {
    return std::visit(
        [](const auto& v) -> std::string_view {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return "System.String";
            else if constexpr (std::is_same_v<T, int32_t>)
                return "System.Int32";
            else if constexpr (std::is_same_v<T, bool>)
                return "System.Boolean";
            else if constexpr (std::is_same_v<T, float>)
                return "System.Single";
            else if constexpr (std::is_same_v<T, int64_t>)
                return "System.Int64";
            else {
                // A further alternative added to KVValue fails to compile here until it is given a
                // tag.
                static_assert(std::is_same_v<T, KVUnsupported>);
                // This view points into the value itself, so it is valid only while that value
                // lives unchanged; the other branches return literals.
                return v.tag;
            }
        },
        value);
}

std::string KVValueText::Text(const KVValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, KVUnsupported>)
                return v.text;
            else {
                // Shortest text that reads back to the same number.
                char buffer[32];
                // 32 bytes are ample: the longest int64_t, -9223372036854775808, takes 20
                // characters.
                auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
                return error == std::errc() ? std::string(buffer, end) : std::string();
            }
        },
        value);
}

bool KVValueText::Writable(const KVValue& value) {
    const auto* unknown = std::get_if<KVUnsupported>(&value);
    if (!unknown) return true;
    const std::string& tag = unknown->tag;
    // Spaces and line breaks would merge with the separators or the final line break the loader drops.
    return !tag.empty() && std::none_of(tag.begin(), tag.end(), [](char c) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there, and a
        // tag with non-ASCII letters would count as holding control characters.
        return c == ';' || static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
    });
}

std::optional<KVValue> KVValueText::Read(std::string_view tag, std::string_view text) {
    if (tag == "System.String") return KVValue(std::string(text));
    if (tag == "System.Int32") return ReadNumber<int32_t>(text);
    if (tag == "System.Int64") return ReadNumber<int64_t>(text);
    if (tag == "System.Single") return ReadNumber<float>(text);
    if (tag == "System.Boolean") {
        if (EqualsIgnoringCase(text, "true")) return KVValue(true);
        if (EqualsIgnoringCase(text, "false")) return KVValue(false);
        return std::nullopt;
    }
    return KVValue(KVUnsupported{std::string(text), std::string(tag)});
}

}  // namespace Core
