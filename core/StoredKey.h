#pragma once
// Typed handles of stored keys: each knows its text, its store and the default every read supplies,
// so no caller repeats a key's text or default. Engine keys read with their default and never store
// it; KV keys store their default at the first read, as the key-value store does.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Device.h"

namespace Core {

enum class KeyStore { Engine, KV };
enum class KeyType { Int, String, Bool };

// The default of an integer key: a fixed number, none (reads as 0), or a part of today's date.
struct IntDefault {
    enum class Kind { Fixed, None, Year, Month, Day };
    Kind kind = Kind::None;
    int32_t value = 0;

    static constexpr IntDefault Fixed(int32_t v) { return {Kind::Fixed, v}; }
    static constexpr IntDefault None() { return {Kind::None, 0}; }
    static constexpr IntDefault Year() { return {Kind::Year, 0}; }
    static constexpr IntDefault Month() { return {Kind::Month, 0}; }
    static constexpr IntDefault Day() { return {Kind::Day, 0}; }

    int32_t On(const engine::LocalDateTime& today) const;
    std::string Describe() const;  // "100", "none", "the current year", ...
};

class EngineIntKey {
  public:
    constexpr EngineIntKey(std::string_view name, IntDefault fallback) : name(name), fallback(fallback) {}
    int32_t Get() const;
    // With date defaults taken from `today`, so one reading of the clock serves several keys.
    int32_t Get(const engine::LocalDateTime& today) const;
    void Set(int32_t value) const;
    bool IsStored() const;

    std::string_view name;
    IntDefault fallback;
};

class EngineStringKey {
  public:
    constexpr explicit EngineStringKey(std::string_view name) : name(name) {}
    std::string Get() const;  // empty when absent
    void Set(std::string_view value) const;

    std::string_view name;
};

class KVBoolKey {
  public:
    constexpr KVBoolKey(std::string_view name, bool fallback) : name(name), fallback(fallback) {}
    bool Get() const;
    void Set(bool value) const;

    std::string_view name;
    bool fallback;
};

class KVStringKey {
  public:
    constexpr explicit KVStringKey(std::string_view name) : name(name) {}
    std::string Get() const;  // stores the empty text when absent
    void Set(std::string_view value) const;

    std::string_view name;
};

}  // namespace Core
