#include "engine/Device.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
fs::path& FolderSlot() {
    static fs::path folder;
    return folder;
}
std::optional<std::string>& IdSlot() {
    static std::optional<std::string> id;
    return id;
}
std::optional<LocalDateTime>& PinSlot() {
    static std::optional<LocalDateTime> pinned;
    return pinned;
}

fs::path DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "blockpuzzle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "blockpuzzle";
    return fs::current_path() / "blockpuzzle-data";
}

std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

// The identifier in use is kept in the data folder the first time it is read, and that copy wins
// from then on: the encrypted preferences are bound to it, so a machine id that changes later (a
// reinstalled system, a copied home folder) must not lock the player out of their purchases.
std::string MakeIdentifier() {
    const fs::path stored = DataFolder::Path() / Device::kIdentifierFile;
    if (auto kept = Device::StoredIdentifier(DataFolder::Path())) return *kept;
    std::string id;
    if (auto machine = files::ReadAll("/etc/machine-id")) id = Trimmed(*machine);
    if (id.empty()) {
        std::random_device device;
        static constexpr char kHex[] = "0123456789abcdef";
        for (int i = 0; i < 32; ++i)
            id += kHex[device() % 16];
    }
    if (!files::WriteAtomic(stored, id)) Log::Warn("device id not kept; it may change next run");
    return id;
}
}  // namespace

const fs::path& DataFolder::Path() {
    fs::path& folder = FolderSlot();
    if (folder.empty()) folder = DefaultFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

void DataFolder::Set(fs::path folder) {
    FolderSlot() = std::move(folder);
}

const std::string& Device::UniqueIdentifier() {
    auto& id = IdSlot();
    if (!id) id = MakeIdentifier();
    return *id;
}

std::optional<std::string> Device::StoredIdentifier(const fs::path& folder) {
    auto kept = files::ReadAll(folder / kIdentifierFile);
    if (!kept) return std::nullopt;
    std::string id = Trimmed(*kept);
    if (id.empty()) return std::nullopt;
    return id;
}

void Device::UniqueIdentifier(std::string id) {
    IdSlot() = std::move(id);
}

void Device::ForgetIdentifier() {
    IdSlot().reset();
}

LocalDateTime Clock::Now() {
    if (PinSlot()) return *PinSlot();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Clock::Pin(const LocalDateTime& at) {
    PinSlot() = at;
}
void Clock::Unpin() {
    PinSlot().reset();
}

}  // namespace engine
