#pragma once
// The game's own content on the home scene, with the desktop platform layer over a fresh data folder
// as the platform service, the encrypted preferences in that folder and the stored settings in
// memory: purchases and videos go the whole way, from the button to the coins and the records.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "core/KVStorage.h"
#include "platform/Reg.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "screens/Dialog.h"
#include "tests/support/DesktopPlatformFixture.h"

class EconomyScene : public ::testing::Test, public DesktopPlatformFixture {
  protected:
    static constexpr const char* kDeviceId = "3fa9c0d1";

    EconomyScene() {
        engine::StoredSettings::OpenInMemory();
        Dialog::ClearAllDialogs();
        Core::KVStorage::Open({folder.path(), kDeviceId});
        engine::Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS});
        content::RegisterContent();
        Core::Reg::SetPlatformAPI(&api);
        api.Initialize();
        engine::SceneManager::LoadScene("Main");
        harness.StepFrames(2);
    }
    ~EconomyScene() override {
        Core::Reg::SetPlatformAPI(nullptr);
        Dialog::ClearAllDialogs();
    }

    // The store's script for the rest of the test.
    void Store(std::string_view script) const { WriteFile("desktop-store.json", script); }
    // The analytics lines as "call category action label".
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const auto& line : AnalyticsLines()) {
            std::string text = line.value("call", "");
            for (const char* field : {"category", "action", "label", "valueToSum"})
                if (line.contains(field)) text += " " + line[field].get<std::string>();
            reports.push_back(text);
        }
        return reports;
    }

    AndroidAPI api;
};
