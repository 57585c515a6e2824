#pragma once
// A test world whose platform layer is the desktop stand-in over a fresh data folder, with an
// AndroidAPI initialised against it and a recorder of the messages the layer sends to the game.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AndroidInterop.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Messages.h"
#include "platform/AdSdk.h"
#include "platform/AndroidAPI.h"
#include "platform/desktop/DesktopInterop.h"
#include "tests/support/TempFolder.h"

// Keeps every message its object receives, as "Method arg".
class MessageRecorder : public engine::Component, public engine::MessageReceiver {
  public:
    void OnMessage(std::string_view method, std::string_view argument) override {
        received.push_back(std::string(method) + " " + std::string(argument));
    }
    std::vector<std::string> received;
};

class DesktopPlatformFixture {
  public:
    DesktopPlatformFixture() { desktop::DesktopInterop::Install(folder.path()); }
    ~DesktopPlatformFixture() {
        engine::AndroidInterop::SetBackend(nullptr);
        ads::AdSdk::SetBackend(nullptr);
    }

    void WriteFile(std::string_view name, std::string_view text) const {
        std::ofstream(folder.path() / name, std::ios::binary) << text;
    }
    // Every analytics line written so far.
    std::vector<nlohmann::json> AnalyticsLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder.path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The object the store answers; persistent, as the game's payment controller is.
    MessageRecorder* PaymentReceiver() {
        engine::GameObject* object = engine::GameObject::Create("PaymentController");
        engine::DontDestroyOnLoad(object);
        return object->AddComponent<MessageRecorder>();
    }

    TempFolder folder;
    engine::Harness harness;
};
