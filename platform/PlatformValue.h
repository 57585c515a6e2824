#pragma once
// An analytics action or label: any value, passed on as its text form. Numbers take the shortest
// text that reads back as the same number (a price of 4.99 becomes "4.99", a score of 120 "120").
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

class PlatformValue {
  public:
    PlatformValue(std::string text) : text_(std::move(text)) {}
    PlatformValue(std::string_view text) : text_(text) {}
    PlatformValue(const char* text) : text_(text ? text : "") {}
    PlatformValue(int32_t number) : text_(std::to_string(number)) {}
    PlatformValue(float number) : text_(Shortest(number)) {}
    PlatformValue(double number) : text_(Shortest(number)) {}

    const std::string& text() const { return text_; }

  private:
    template <class F>
    static std::string Shortest(F number) {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
        return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
    }
    std::string text_;
};
