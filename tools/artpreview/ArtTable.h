#pragma once
// Reads the sprite table of assets/ART.md: one row per resource path, with who makes it (artgen or
// svg) and its layout size. The preview draws every row and the asset tests check every row exists,
// so the document the scene builders read is also the list that is verified. Header-only and free
// of SDL so the tests can use it.
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace artpreview {

struct ArtRow {
    std::string path;           // resource path, e.g. "Sprites/Themes/Grass/Block"
    std::string madeBy;         // "artgen" or "svg"
    int width = 0, height = 0;  // layout units
};

// "94×94" (with the multiplication sign) into its two numbers.
inline std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const std::string times = "\xC3\x97";
    const size_t at = text.find(times);
    if (at == std::string::npos) return std::nullopt;
    try {
        size_t used = 0;
        const int w = std::stoi(text.substr(0, at), &used);
        const int h = std::stoi(text.substr(at + times.size()));
        if (w <= 0 || h <= 0) return std::nullopt;
        return std::make_pair(w, h);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

inline std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" `");
    const size_t b = s.find_last_not_of(" `");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Rows of the table; `problems` collects rows that could not be read (with their line number).
inline std::vector<ArtRow> ReadArtTable(const std::string& file, std::vector<std::string>& problems) {
    std::vector<ArtRow> rows;
    std::ifstream in(file);
    if (!in) {
        problems.push_back("cannot open " + file);
        return rows;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.rfind("| `", 0) != 0) continue;
        std::vector<std::string> cells;
        size_t start = 1;
        for (size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
            cells.push_back(Trim(line.substr(start, bar - start)));
        const auto size = cells.size() >= 3 ? ParseSize(cells[2]) : std::nullopt;
        if (cells.size() < 6 || !size || (cells[1] != "artgen" && cells[1] != "svg")) {
            problems.push_back(file + " line " + std::to_string(number) +
                               ": expected | `path` | artgen or svg | W×H | ...");
            continue;
        }
        rows.push_back({cells[0], cells[1], size->first, size->second});
    }
    return rows;
}

}  // namespace artpreview
