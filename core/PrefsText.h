#pragma once
// The text of the preferences file: records "key : value : type" joined by " ; ", no separator at
// either end and no final line break. Key and value are escaped (backslash doubled, then "\;" and
// "\:"), so the separators never occur inside them; the type tag is written as it is.
// Reading skips empty records, logs "Unsupported type: <tag>" for an unknown tag and keeps the
// record, and warns about a record with more than three fields and uses the first three. A record
// with fewer than three fields, a repeated key or a value that does not read as its type is logged
// and skipped, and the other records load. Text in which no record reads at all (another device's
// key, another file) is unreadable: the caller keeps the file aside instead of guessing.
#include <optional>
#include <string>
#include <string_view>

#include "core/KVValue.h"

namespace Core {

class PrefsText {
  public:
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);

    static std::string Format(const KVTable& table);

    struct ParseResult {
        std::optional<KVTable> table;  // nullopt when the text is unreadable
        std::string problem;           // why, for the log
        size_t skipped = 0;            // records that could not be read
    };
    static ParseResult Parse(std::string_view text);
};

}  // namespace Core
