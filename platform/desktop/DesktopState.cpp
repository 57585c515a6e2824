/*
 * Loads the two settings files from the data folder, reading the disk afresh on each call and
 * logging the parser's problems as warnings. ReloadConfig stores its result in the shared state,
 * while ReadStoreScript returns its result and keeps nothing.
 */
#include "platform/desktop/DesktopState.h"

#include "engine/Files.h"
#include "engine/Log.h"

namespace desktop {

namespace {
void Report(const std::filesystem::path& file, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems)
        engine::Log::Warn(file.filename().string() + ": " + problem);
}
}  // namespace

void DesktopState::ReloadConfig() {
    const std::filesystem::path file = folder / DesktopConfig::kFileName;
    auto text = engine::files::ReadAll(file);
    if (!text) {
        // Resets everything, so values from a file that has since been deleted don't linger.
        config = DesktopConfig{};
    } else {
        DesktopConfigRead read = ParseDesktopConfig(*text);
        Report(file, read.problems);
        config = std::move(read.config);
    }
    // Once notificationsSwitched is set, the file's value no longer reaches notificationsOn.
    if (!notificationsSwitched) notificationsOn = config.notificationsOn;
}

StoreScript DesktopState::ReadStoreScript() const {
    const std::filesystem::path file = folder / StoreScript::kFileName;
    auto text = engine::files::ReadAll(file);
    if (!text) return {};
    StoreScriptRead read = ParseStoreScript(*text);
    Report(file, read.problems);
    return std::move(read.script);
}

}  // namespace desktop
