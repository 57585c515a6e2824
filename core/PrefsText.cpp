/*
 * Writes a table as one line of records and reads such text back, record by record. Format escapes
 * keys and values before joining them; Parse splits on the separators first and unescapes
 * afterwards, so an escaped ';' or ':' cannot be taken for a separator. Parse counts what it
 * skips, and that count decides whether the text as a whole is readable.
 */
#include "core/PrefsText.h"

#include <vector>

#include "engine/Log.h"

namespace Core {

namespace {
constexpr std::string_view kRecordSeparator = " ; ";
constexpr std::string_view kFieldSeparator = " : ";

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0;;) {
        const size_t found = text.find(from, at);
        if (found == std::string_view::npos) {
            out.append(text.substr(at));
            return out;
        }
        out.append(text.substr(at, found - at)).append(to);
        // Continues after the match in the source, so inserted text is never searched again. An
        // empty `from` would never advance.
        at = found + from.size();
    }
}

// Gives at least one part, even for empty text. The parts are views, so the text must outlive
// them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (size_t at = 0;;) {
        const size_t found = text.find(separator, at);
        if (found == std::string_view::npos) {
            parts.push_back(text.substr(at));
            return parts;
        }
        parts.push_back(text.substr(at, found - at));
        at = found + separator.size();
    }
}
}  // namespace

std::string PrefsText::Escape(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), ";", "\\;"), ":", "\\:");
}

std::string PrefsText::Unescape(std::string_view text) {
    // In escaped text each ';' and ':' has one backslash of its own. Once those are dropped only
    // doubled ones remain: \\\; becomes \\; and then \;.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\;", ";"), "\\:", ":"), "\\\\", "\\");
}

std::string PrefsText::Format(const KVTable& table) {
    std::string text;
    bool first = true;
    for (const auto& [key, value] : table) {
        // Tested before the separator is added, so a dropped record leaves no empty one behind.
        if (!KVValueText::Writable(value)) continue;
        if (!first) text.append(kRecordSeparator);
        first = false;
        text.append(Escape(key))
            .append(kFieldSeparator)
            .append(Escape(KVValueText::Text(value)))
            .append(kFieldSeparator)
            .append(KVValueText::TypeTag(value));
    }
    return text;
}

PrefsText::ParseResult PrefsText::Parse(std::string_view text) {
    KVTable table;
    size_t number = 0, records = 0, skipped = 0;
    // One damaged record costs that record only; the rest of the player's data loads.
    auto skip = [&](const std::string& why) {
        engine::Log::Warn(why + "; the record is skipped");
        ++skipped;
    };
    for (std::string_view record : Split(text, kRecordSeparator)) {
        // Empty records count towards the position named in the log, but not towards `records`.
        ++number;
        if (record.empty()) continue;
        ++records;
        const std::vector<std::string_view> fields = Split(record, kFieldSeparator);
        const std::string where = "record " + std::to_string(number);
        if (fields.size() < 3) {
            skip(where + " has " + std::to_string(fields.size()) +
                 " field(s), expected \"key : value : type\"");
            continue;
        }
        if (fields.size() > 3)
            engine::Log::Warn(where + " has " + std::to_string(fields.size()) +
                              " fields; the first three are used");
        std::string key = Unescape(fields[0]);
        const std::string_view tag = fields[2];
        std::optional<KVValue> value = KVValueText::Read(tag, Unescape(fields[1]));
        // Checked before the key is looked up, so a damaged record does not claim its key and a
        // later good one with the same key still loads.
        if (!value) {
            skip(where + " (key \"" + key + "\") does not hold a " + std::string(tag));
            continue;
        }
        if (table.contains(key)) {
            skip(where + " repeats the key \"" + key + "\"; the first one is kept");
            continue;
        }
        if (std::holds_alternative<KVUnsupported>(*value)) {
            engine::Log::Error("Unsupported type: " + std::string(tag));
            if (!KVValueText::Writable(*value))
                engine::Log::Warn(where + " (key \"" + key +
                                  "\") will not be written back: its type tag is malformed");
        }
        table.emplace(std::move(key), std::move(*value));
    }
    // Text in which not one record reads is not this game's preferences (or the wrong key's).
    if (records > 0 && skipped == records)
        return {std::nullopt, "none of its " + std::to_string(records) + " record(s) reads", skipped};
    // Empty text ends here with an empty table, since `records` is 0. With one bad record out of
    // two, the other is returned and `skipped` is 1.
    return {std::move(table), {}, skipped};
}

}  // namespace Core
