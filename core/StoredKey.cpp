/*
 * Connects the typed keys to their two stores: engine keys go to StoredSettings, KV keys to
 * KVStorage. A read passes the key's own default along with its name, and an integer default may
 * first have to be worked out from a date.
 */
#include "core/StoredKey.h"

#include "core/KVStorage.h"
#include "engine/StoredSettings.h"

namespace Core {
using engine::StoredSettings;

int32_t IntDefault::On(const engine::LocalDateTime& today) const {
    switch (kind) {
        case Kind::Fixed:
            return value;
        case Kind::None:
            return 0;
        case Kind::Year:
            return today.year;
        case Kind::Month:
            return today.month;
        case Kind::Day:
            return today.day;
    }
    // Reached only when kind holds a value outside the enumerators.
    return 0;
}

std::string IntDefault::Describe() const {
    switch (kind) {
        case Kind::Fixed:
            return std::to_string(value);
        case Kind::None:
            return "none";
        case Kind::Year:
            return "the current year";
        case Kind::Month:
            return "the current month";
        case Kind::Day:
            return "the current day of the month";
    }
    return {};
}

int32_t EngineIntKey::Get() const {
    // The clock is read only for the date kinds. Fixed and None ignore the date, so an empty one
    // will do for them.
    const bool dated = fallback.kind != IntDefault::Kind::Fixed && fallback.kind != IntDefault::Kind::None;
    return Get(dated ? engine::Clock::Now() : engine::LocalDateTime{});
}
int32_t EngineIntKey::Get(const engine::LocalDateTime& today) const {
    // The default is worked out on each read, stored value or not, so an unset Year key follows
    // the calendar until Set is called.
    return StoredSettings::GetInt(name, fallback.On(today));
}
void EngineIntKey::Set(int32_t value) const {
    StoredSettings::SetInt(name, value);
}
bool EngineIntKey::IsStored() const {
    // Tells a stored value from a default that happens to be equal.
    return StoredSettings::HasKey(name);
}

std::string EngineStringKey::Get() const {
    return StoredSettings::GetString(name, "");
}
void EngineStringKey::Set(std::string_view value) const {
    StoredSettings::SetString(name, value);
}

bool KVBoolKey::Get() const {
    return KVStorage::GetBool(name, fallback);
}
void KVBoolKey::Set(bool value) const {
    KVStorage::SetBool(name, value);
}

std::string KVStringKey::Get() const {
    return KVStorage::GetString(name, "");
}
void KVStringKey::Set(std::string_view value) const {
    KVStorage::SetString(name, value);
}

}  // namespace Core
