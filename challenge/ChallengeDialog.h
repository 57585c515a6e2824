#pragma once
// The small popups of the home screen's challenge button ("LockChallengeDialog",
// "CompleteChallengeDialog"): a plain panel, not a dialog of the dialog stack. Its frame pops open
// from nothing when it becomes active; its one button closes it, shrinking the frame away before the
// popup destroys itself; the back key does what the button does, and goes no further, so the home
// screen behind does not also take it for a request to leave. Its score text, when the template has one,
// shows the best arcade score, the number the lock asks the player to raise.
#include <string_view>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class ChallengeDialog : public engine::Behaviour, public engine::IKeyHandler {
  public:
    // The popups' template names under "Dialog/".
    static constexpr std::string_view kLockPopup = "LockChallengeDialog";          // not unlocked yet
    static constexpr std::string_view kCompletePopup = "CompleteChallengeDialog";  // today's three done
    static constexpr float kScaleSeconds = 0.2f;

    engine::Ref<engine::GameObject> frame;  // the panel that scales in and out
    engine::Ref<engine::Button> button;     // closes the popup
    engine::Ref<engine::Text> scoreText;    // "HigherScore"; optional

    // Shrinks the frame and then destroys the popup. Presses while it is closing change nothing.
    void Close();
    bool isClosing() const { return closing_; }
    // The button's click: closes the popup with its sound.
    void OnButtonClick();
    bool OnKey(engine::Key key) override;

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    bool closing_ = false;
};
