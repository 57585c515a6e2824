#pragma once
// The video an ad plays on the desktop: a full-screen panel in the game's wood over everything else,
// above every scene and surviving scene changes, with a countdown in real time (game time is often
// stopped while an ad plays) and a Skip button. When the countdown ends or Skip is pressed the panel
// goes and the ad is told whether it was watched to the end. One plays at a time.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace desktop {

class PlaceholderVideo : public engine::Behaviour {
  public:
    using Finished = std::function<void(bool watchedToTheEnd)>;

    // False (and nothing shown) when a video is already playing.
    static bool Play(const std::string& title, float seconds, Finished finished);
    static bool Showing();
    // Ends the playing video as its Skip button does.
    static void Skip();

    static constexpr float kRewardedSeconds = 5.0f;
    static constexpr float kInterstitialSeconds = 3.0f;

  protected:
    void Update() override;

  private:
    static PlaceholderVideo* Live();
    void Build(const std::string& title);
    void Refresh();
    void End(bool watched);

    float seconds_ = 0;
    float left_ = 0;
    bool playing_ = false;
    Finished finished_;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::GameObject> fill_;
};

}  // namespace desktop
