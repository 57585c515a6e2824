#pragma once
// Plain file operations for everything the game stores. Every write goes through WriteAtomic: the
// bytes go to a temporary file in the same folder, are flushed to the disk, and the temporary file
// is renamed over the target, then the folder itself is flushed. A crash or power cut at any moment
// leaves either the old file or the new one, never half of one. (Saves written at every move may skip
// the flushes; see Durability.)
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// How far a write has got when WriteAtomic returns.
enum class Durability {
    // On the disk, the file and its folder entry: survives a power cut. For what the player cannot
    // get back, and for a game saved as the app goes away.
    Disk,
    // Renamed into place without waiting for the disk. A crash or kill of the game still leaves the
    // old file or the new one whole: the rename is atomic and the kernel holds the bytes. For saves
    // written at every move, where two disk flushes each time would cap the game at a few hundred
    // moves a second and stall a frame on a slow disk. After a power cut the latest of these may be
    // missing (ext4's default ordering writes a replacing file's data before its rename; other file
    // systems may not), and a damaged file is set aside by its reader.
    Process,
};

// Returns false (and logs why) when any step fails; the old file is then untouched.
bool WriteAtomic(const std::filesystem::path& target, std::string_view bytes,
                 Durability durability = Durability::Disk);

// The whole file, or nullopt when it is absent or unreadable.
std::optional<std::string> ReadAll(const std::filesystem::path& path);

// Moves an unreadable file out of the way under a name that keeps it ("<name>.bad-<stamp>") and
// returns the new path, so the player's data is never silently overwritten.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

// Removes the temporary files ("<name>.tmp-XXXXXX") that writes cut short by a crash left in the
// folder; returns how many went. Only this game's own pattern is touched, never a finished file.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// Test hook: a failure injected before the rename, to prove the old file survives.
void FailNextWriteBeforeRename(bool fail);

}  // namespace engine::files
