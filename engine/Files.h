#pragma once
// Plain file operations for everything the game stores. Every write goes through WriteAtomic: the
// bytes go to a temporary file in the same folder, are flushed to the disk, and the temporary file
// is renamed over the target, then the folder itself is flushed. A crash or power cut at any moment
// leaves either the old file or the new one, never half of one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// Returns false (and logs why) when any step fails; the old file is then untouched.
bool WriteAtomic(const std::filesystem::path& target, std::string_view bytes);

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
