#pragma once
// The home screen "Main" as the game builds it, headless: the game's whole content, the real
// art, an in-memory settings store, a pinned clock and a platform that writes down the start-up calls.
// "Game" is a bare stand-in that counts its loads, so entering the challenge can be seen without
// building a puzzle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ChallengeScene.h"
#include "content/Content.h"
#include "engine/Device.h"
#include "engine/Harness.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "platform/AndroidAPI.h"
#include "platform/Reg.h"
#include "screens/MainController.h"
#include "screens/SceneNames.h"
#include "tests/support/TempFolder.h"

class StartUpRecordingPlatform : public AndroidAPI {
  public:
    void Initialize() override { calls.emplace_back("Initialize"); }
    void HidePlatformSplash() override { calls.emplace_back("HidePlatformSplash"); }
    std::vector<std::string> calls;
};

class HomeScene : public ::testing::Test {
  protected:
    static constexpr engine::LocalDateTime kToday{2024, 3, 9, 23, 59, 0};
    static constexpr engine::LocalDateTime kTomorrow{2024, 3, 10, 0, 1, 0};

    HomeScene() {
        engine::Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS});
        engine::StoredSettings::OpenInMemory();
        engine::DataFolder::Set(data.path());
        engine::Clock::Pin(kToday);
        Core::Reg::SetPlatformAPI(&platform);
        content::RegisterContent();
        engine::SceneManager::Register(SceneNames::BuildIndexOf(SceneNames::Game),
                                       std::string(SceneNames::Game),
                                       [this](engine::Scene&) { ++*challengeLoads; });
    }
    ~HomeScene() override {
        engine::Log::Enabled(true);  // the home screen's master object switched the game's lines off
        MainController::Playmode = MainController::PlayMode::Arcade;
        MainController::LevelNum = 0;
        MainController::TotalTarget = 0;
        Core::Reg::SetPlatformAPI(nullptr);
        engine::Clock::Unpin();
    }

    // Opens (or reopens) the home screen and lets its first frame run.
    void OpenHome() {
        engine::SceneManager::LoadScene("Main");
        h.StepFrames(1);
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    TempFolder data;
    StartUpRecordingPlatform platform;
    engine::Harness h;
    std::shared_ptr<int> challengeLoads = std::make_shared<int>(0);
};
