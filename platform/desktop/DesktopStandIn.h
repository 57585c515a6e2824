#pragma once
// The frame side of the desktop platform layer: one object that lives across scenes and does what
// the phone's layer does outside the game's calls. It sends the messages the layer answers with
// once their real-time delay has passed (they are delivered between frames, like the phone's), and
// shows the layer's short notices ("toasts") on top of every screen, so a notice stays readable
// while the game changes scene under it.
//
// The object is made in the current world when first needed; answers still waiting when the world
// ends go with it, as a phone's would with the app's process.
#include <functional>
#include <string>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace desktop {

class DesktopStandIn : public engine::Behaviour {
  public:
    static DesktopStandIn& Get();

    void PostLater(float realSeconds, std::string object, std::string method, std::string argument);
    // An SDK callback, run from this object's Update once the delay has passed: never inside the
    // call that asked for it.
    void RunLater(float realSeconds, std::function<void()> action);
    size_t WaitingCount() const { return waiting_.size() + actions_.size(); }

    void ShowNotice(const std::string& text);
    // The notice on screen now, empty when none.
    std::string NoticeText() const;

    static constexpr const char* kObjectName = "DesktopPlatform";
    static constexpr float kNoticeSeconds = 2.5f;
    static constexpr float kNoticeFadeSeconds = 0.4f;

  protected:
    void Update() override;

  private:
    struct Waiting {
        float due;
        std::string object, method, argument;
    };
    void BuildNotice();

    struct Action {
        float due;
        std::function<void()> run;
    };
    std::vector<Waiting> waiting_;
    std::vector<Action> actions_;
    engine::Ref<engine::GameObject> notice_;
    engine::Ref<engine::Text> noticeText_;
    engine::Ref<engine::CanvasGroup> noticeGroup_;
    float noticeLeft_ = 0;
};

}  // namespace desktop
