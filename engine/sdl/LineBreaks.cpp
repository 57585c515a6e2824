/*
 * Fills lines greedily in one pass: a word joins the current line while the two measured together
 * still fit, otherwise that line goes to the output.
 */
#include "engine/sdl/LineBreaks.h"

namespace engine::sdl {

std::string BreakLines(std::string_view text, int width,
                       const std::function<int(const std::string&)>& measure) {
    if (width <= 0) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::string line;  // the line being filled, without its trailing space
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = text.find_first_of(" \n", at);
        const std::string_view word =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (line.empty()) {
            line = word;
        } else if (std::string longer = line + ' ' + std::string(word); measure(longer) <= width) {
            line = std::move(longer);
        } else {
            // At one unit per character and width 5, "aa bb cc" keeps "aa bb" (5), then breaks
            // before "cc" (8).
            out += line;
            out += '\n';
            line = word;
        }
        if (end == std::string_view::npos) break;
        if (text[end] == '\n') {
            out += line;
            out += '\n';
            line.clear();
        }
        at = end + 1;
    }
    // The loop leaves before writing its last line, so it is added here without a break.
    out += line;
    return out;
}

}  // namespace engine::sdl
