#pragma once
// The one way the game changes scene: a full-screen curtain fades in over 0.3 s, the scene is
// replaced while it is up, and it fades out again over the new scene. The utility's object
// survives scene changes (one per process: a second copy removes itself), so the fade-out runs on.
//
// One change at a time: while the curtain runs, further changes are ignored and the curtain takes
// every touch, so a double tap or a level button pressed after the arcade one cannot load two
// scenes. A name outside the build list is logged when the curtain is up, and the curtain fades back.
// The play scene's load behind its loading screen (LevelLoader) counts as a change too: while it
// runs, a curtain change is ignored and IsLoading is true.
// The fades run in real time, so a game slowed or stopped by its time scale can still leave.
//
// The curtain stays up until the new scene is ready to be seen: a renderer that makes pictures and
// texts while the curtain hides them says when all of them are there (Resources::CoveredReady), so
// the first frame that shows the scene only draws it. That wait is bounded (kMaxCoverSeconds): on a
// machine too busy to make them in time, the scene is shown and its first frame makes the rest.
#include <string>
#include <string_view>

#include "core/ProcessSingleton.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

class LoadSceneUtil : public ProcessSingleton<LoadSceneUtil> {
  public:
    static constexpr float kFadeSeconds = 0.3f;
    // The longest the curtain stays up for the new scene's pictures once the scene is built.
    static constexpr float kMaxCoverSeconds = 0.25f;
    // A whole change: both fades and the frames between them, with room to spare.
    static constexpr float kTransitionSeconds = 2 * kFadeSeconds + kMaxCoverSeconds + 0.1f;
    static constexpr std::string_view kCurtainName = "SceneCurtain";

    // The curtain of the live utility (the child "SceneCurtain"), or empty.
    static inline engine::Ref<engine::Image> curtainImage;

    // Starts the change; ignored (and logged) while another one runs. With no utility alive (a
    // scene built without one) the scene is loaded at once, without a curtain.
    static void LoadScene(std::string_view sceneName);
    // A change is running: the curtain is up or moving, or the play scene is loading.
    static bool IsLoading();

  protected:
    void Awake() override;
    void Update() override;

  private:
    enum class Phase { Idle, Closing, Loading, Opening };

    void Begin(std::string_view sceneName);
    void Load();
    void Open();

    Phase phase_ = Phase::Idle;
    std::string target_;
    int loadFrame_ = 0;   // the frame at whose end the new scene replaced the old one
    float loadedAt_ = 0;  // real seconds then
    engine::Tween fade_;
};
