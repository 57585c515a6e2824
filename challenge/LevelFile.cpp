/*
 * Turns level text into a checked Level record, and a record back into text. Load reads the disk
 * file and hands its text, or nothing, to Read; Read has Parse decode the two members through
 * ReadRows and then apply the level rules. Problems travel upwards as an optional string in which
 * nullopt means success, and Read puts the resource path in front. Write goes the other way
 * through WriteRows and checks no rules.
 */
#include "challenge/LevelFile.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "challenge/LevelValidation.h"
#include "engine/Files.h"

namespace Level {
namespace {

using nlohmann::json;

// Reads an array of arrays of 32-bit integers, or says which element is not one.
std::optional<std::string> ReadRows(const json& doc, const char* member, IntRows& out) {
    // Rows are appended, so out must start empty. After an error it keeps what was read so far,
    // and Read then drops the half-filled level.
    const auto found = doc.find(member);
    if (found == doc.end()) return std::string("member ") + member + " is missing";
    if (!found->is_array()) return std::string("member ") + member + " is not an array";
    for (size_t r = 0; r < found->size(); ++r) {
        const json& row = (*found)[r];
        const std::string where = std::string(member) + "[" + std::to_string(r) + "]";
        if (!row.is_array()) return where + " is not an array";
        std::vector<int32_t>& values = out.emplace_back();
        for (size_t c = 0; c < row.size(); ++c) {
            const json& v = row[c];
            const std::string at = where + "[" + std::to_string(c) + "]";
            // A number written as 2.0 is stored as floating point and fails here, although its
            // value is whole.
            if (!v.is_number_integer()) return at + " is not an integer";
            // Parsed non-negative integers are stored as unsigned, so each kind is compared in its
            // own type: 3000000000 exceeds 2147483647 and is refused, while -2147483648 just
            // passes.
            const bool fits =
                v.is_number_unsigned()
                    ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                    : v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                          v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
            if (!fits) return at + " does not fit in 32 bits";
            values.push_back(static_cast<int32_t>(v.get<int64_t>()));
        }
    }
    return std::nullopt;
}

std::optional<std::string> Parse(std::string_view text, Level& level) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        return std::string("not valid JSON: ") + e.what();
    }
    if (!doc.is_object()) return "the document is not a JSON object";
    if (auto problem = ReadRows(doc, "allWoodPosition", level.allWoodPosition)) return problem;
    if (auto problem = ReadRows(doc, "allWidget", level.allWidget)) return problem;
    // The rules run last because they need both members decoded.
    return FindLevelProblem(level);
}

void WriteRows(std::string& out, const IntRows& rows) {
    out += "[\n";
    for (size_t r = 0; r < rows.size(); ++r) {
        out += "    [";
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (c > 0) out += ", ";
            out += std::to_string(rows[r][c]);
        }
        out += r + 1 < rows.size() ? "],\n" : "]\n";
    }
    out += "  ]";
}

}  // namespace

std::string LevelFile::ResourcePath(int32_t levelId) {
    return "Levels/level_" + std::to_string(levelId);
}

std::filesystem::path LevelFile::PathIn(const std::filesystem::path& assets, int32_t levelId) {
    return assets / "Levels" / ("level_" + std::to_string(levelId) + ".json");
}

LevelRead LevelFile::Read(std::string_view resourcePath, std::optional<std::string_view> text) {
    const std::string prefix = "level file " + std::string(resourcePath) + ": ";
    // An absent resource is told apart from an empty one, which goes on to the parser and is
    // reported as invalid JSON.
    if (!text) return {std::nullopt, prefix + "not found"};
    Level level;
    if (auto problem = Parse(*text, level)) return {std::nullopt, prefix + *problem};
    return {std::move(level), {}};
}

LevelRead LevelFile::Load(const std::filesystem::path& assets, int32_t levelId) {
    const std::optional<std::string> text = engine::files::ReadAll(PathIn(assets, levelId));
    // The view points into the local text, which outlives the call.
    return Read(ResourcePath(levelId), text ? std::optional<std::string_view>(*text) : std::nullopt);
}

std::string LevelFile::Write(const Level& level) {
    std::string out = "{\n  \"allWoodPosition\": ";
    WriteRows(out, level.allWoodPosition);
    out += ",\n  \"allWidget\": ";
    WriteRows(out, level.allWidget);
    out += "\n}\n";
    return out;
}

}  // namespace Level
