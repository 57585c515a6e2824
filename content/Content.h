#pragma once
// Everything an editor would hold, registered in one explicit call: the build list of scenes and,
// as they arrive, the templates and sprite borders. Call it after the World is made (a fresh world
// forgets templates) and after SetAssetRoots, or with DefaultAssetRoots.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

void RegisterContent();

// Where the game's files are. An installed game has them relative to its binary, in
// ../share/blockpuzzle/assets, and uses nothing else (a build tree left on the machine must not mix
// into it); otherwise the assets beside the executable (a relocated build), the build's generated
// assets, then the committed ones. Folders that do not exist are left out.
std::vector<std::filesystem::path> DefaultAssetRoots(const std::filesystem::path& executable);

// The sprite that fills the back of a scene of the build, before the scene is built: its
// decoding can then start with the process.
std::string BackdropOf(std::string_view scene);

}  // namespace content
