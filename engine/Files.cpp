/*
 * Replaces files whole by filling a temporary one beside the target and renaming it over the
 * target, and reads, sets aside or cleans up files around that scheme. WriteAtomic sends the bytes
 * through WriteFully and, for Durability::Disk, calls SyncFolder once the rename is done.
 * RemoveLeftoverTemporaries knows a temporary by the name pattern WriteAtomic gives it, so the two
 * must change together.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/Log.h"

namespace engine::files {
namespace fs = std::filesystem;

namespace {
// Set by a test, read by whichever thread writes next.
std::atomic<bool> failBeforeRename = false;

// write may take fewer bytes than asked, so each round drops what went and offers the rest. A call
// interrupted by a signal (EINTR) is repeated; empty input succeeds without a call.
bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

void FailNextWriteBeforeRename(bool fail) {
    failBeforeRename = fail;
}

bool WriteAtomic(const fs::path& target, std::string_view bytes, Durability durability) {
    std::error_code ec;
    const fs::path folder = target.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);

    // It must be in the target's folder because rename cannot cross file systems. mkstemp replaces
    // the six X's in place, so temp then holds the real name.
    std::string temp = target.string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::Error("cannot create a temporary file beside " + target.string() + ": " + std::strerror(errno));
        return false;
    }
    const bool toDisk = durability == Durability::Disk;
    bool ok = WriteFully(fd, bytes) && (!toDisk || ::fsync(fd) == 0);
    // close stands first so that the descriptor is released even after a failed write; with the
    // operands swapped it would leak.
    ok = (::close(fd) == 0) && ok;
    // exchange clears the flag, so an injected failure is used up by the first write that had
    // succeeded so far.
    if (ok && failBeforeRename.exchange(false)) ok = false;
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        Log::Error("cannot write " + target.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (toDisk) SyncFolder(folder);
    return true;
}

int RemoveLeftoverTemporaries(const fs::path& folder) {
    // mkstemp's six characters after ".tmp-", as WriteAtomic names its temporary files.
    constexpr std::string_view kMarker = ".tmp-";
    constexpr size_t kRandomPart = 6;
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t at = name.rfind(kMarker);
        // The marker must be followed by exactly six characters and preceded by a name:
        // "save.json.tmp-a1B2c3" has its marker at 9, and 9 + 5 + 6 is its length, 20.
        if (at == std::string::npos || at == 0 || name.size() != at + kMarker.size() + kRandomPart) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0)
        Log::Info("removed " + std::to_string(removed) + " unfinished temporary files from " +
                  folder.string());
    return removed;
}

std::optional<std::string> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Read in large pieces into a string of about the file's size (pictures are megabytes; a
    // stream copy grows its buffer step by step).
    std::string bytes;
    std::error_code ec;
    if (const auto size = fs::file_size(path, ec); !ec) bytes.reserve(static_cast<size_t>(size));
    char piece[1 << 16];
    // The last read usually comes up short and fails, yet gcount still holds its bytes: a file of
    // 100000 bytes gives 65536, then a failed read with 34464, then zero, which ends the loop.
    while (in.read(piece, sizeof piece) || in.gcount() > 0)
        bytes.append(piece, static_cast<size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<fs::path> SetAside(const fs::path& path) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    fs::path aside = path;
    aside += ".bad-" + std::to_string(stamp);
    // rename would replace an existing file, so a second one set aside within the same second gets
    // "-1" after the stamp, the next "-2".
    for (int n = 1; fs::exists(aside); ++n) {
        aside = path;
        aside += ".bad-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("cannot set aside " + path.string() + ": " + ec.message());
        return std::nullopt;
    }
    Log::Warn("kept the unreadable file " + path.string() + " as " + aside.string());
    return aside;
}

}  // namespace engine::files
