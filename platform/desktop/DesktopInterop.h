#pragma once
// The desktop stand-in for the app's Android layer: the interop backend that answers every static
// method the game calls on the layer's ten classes, so the whole game — store, analytics, notices,
// notifications, remote configuration and the ad bridge — can be played and tested on a desktop
// with nothing leaving the machine. Everything it reads and writes lives in one data folder:
//   desktop-store.json    how the store answers purchases (StoreScript)
//   desktop-config.json   remote configuration, test group, notification facts (DesktopConfig)
//   analytics.jsonl       every analytics report, one JSON line each (AnalyticsLog)
// Both settings files are read again each time the game resolves its classes or starts a purchase,
// so a test or a player can change them while the game runs. It stands in for the phone, so it
// answers the platform check as Android does.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/AndroidInterop.h"

namespace desktop {

struct DesktopState;

class DesktopInterop : public engine::InteropBackend {
  public:
    explicit DesktopInterop(std::filesystem::path folder);
    ~DesktopInterop() override;

    std::unique_ptr<engine::JavaClass> MakeClass(std::string_view fullName) override;
    bool RunsOnAndroid() const override { return true; }

    // Makes the stand-in the process's interop backend, and its ads the process's ad SDK.
    static void Install(std::filesystem::path folder);

  private:
    std::shared_ptr<DesktopState> state_;
};

}  // namespace desktop
