#include "engine/Device.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string_view>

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

// An identifier file is a line of a few dozen characters; a larger one is not read at all.
constexpr std::uintmax_t kMaxIdentifierFileBytes = 4096;

std::optional<std::string> ReadIdentifierFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const auto size = fs::file_size(file, ec);
    if (ec || size > kMaxIdentifierFileBytes) return std::nullopt;
    return files::ReadAll(file);
}

// The identifier in use is kept in the data folder the first time it is read, and that copy wins
// from then on: the encrypted preferences are bound to it, so a machine id that changes later (a
// reinstalled system, a copied home folder) must not lock the player out of their purchases.
std::string MakeIdentifier() {
    const fs::path stored = DataFolder::Path() / Device::kIdentifierFile;
    std::error_code ec;
    if (fs::exists(stored, ec)) {
        if (auto kept = Device::StoredIdentifier(DataFolder::Path())) return *kept;
        // Never silently overwritten: what was there is kept beside the new identifier.
        const auto aside = files::SetAside(stored);
        Log::Warn("the device id file " + stored.string() + " holds no identifier; " +
                  (aside ? "kept as " + aside->string() + ", " : std::string()) + "a new one is made");
    }
    std::string id;
    if (auto machine = ReadIdentifierFile("/etc/machine-id"))
        if (auto parsed = Device::ParseIdentifier(*machine)) id = *parsed;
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
    auto kept = ReadIdentifierFile(folder / kIdentifierFile);
    return kept ? ParseIdentifier(*kept) : std::nullopt;
}

void Device::UniqueIdentifier(std::string id) {
    IdSlot() = std::move(id);
}

void Device::ForgetIdentifier() {
    IdSlot().reset();
}

std::optional<std::string> Device::ParseIdentifier(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    if (text.empty() || text.size() > kMaxIdentifierLength) return std::nullopt;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return std::nullopt;
    return std::string(text);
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
