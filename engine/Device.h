#pragma once
// What the game asks of the device: where its files live, who the device is, what day it is.
// Each has a setter so tests and the command line can pin it down.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
  public:
    // The persistent data folder: the one set by Set (for example from --data-dir), else
    // $XDG_DATA_HOME/blockpuzzle, else ~/.local/share/blockpuzzle. Created on first use.
    static const std::filesystem::path& Path();
    static void Set(std::filesystem::path folder);
};

class Device {
  public:
    // A stable identifier of this device: the one kept in the data folder as "device-id"; on the
    // first run there, /etc/machine-id (else a random one), which is then kept.
    static const std::string& UniqueIdentifier();
    static void UniqueIdentifier(std::string id);  // tests, tools
    static void ForgetIdentifier();                // tests: the next read finds it again
    // The identifier kept in a data folder, nullopt when there is none.
    static std::optional<std::string> StoredIdentifier(const std::filesystem::path& folder);
    static constexpr const char* kIdentifierFile = "device-id";
    // The identifier an identifier file holds: one word of letters, digits, '-' and '_', at most
    // kMaxIdentifierLength long, blank space around it ignored; nullopt for anything else.
    static std::optional<std::string> ParseIdentifier(std::string_view text);
    static constexpr size_t kMaxIdentifierLength = 128;
};

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

class Clock {
  public:
    static LocalDateTime Now();  // the pinned time if set, else the local wall clock
    static void Pin(const LocalDateTime& at);
    static void Unpin();
};

}  // namespace engine
