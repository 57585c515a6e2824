// Pausing a board game without the mouse: minimising the window (the SDL backend's window event)
// opens the pause window when a game is in play, P presses the pause button and, in the pause window,
// its continue button, and the focus ring reaches the pause button with the arrows.
#include <SDL.h>

#include <functional>

#include "board/PieceKeyboard.h"
#include "core/UserData.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/sdl/SdlInput.h"
#include "screens/PauseDialog.h"
#include "screens/SettingDialog.h"
#include "tests/board/BoardScene.h"

namespace {

class BoardPause : public BoardScene {
  protected:
    // What the backend hands the game, as SDL delivers it (the window itself is not needed).
    void Deliver(const SDL_Event& e) {
        engine::sdl::SdlInput input(nullptr, nullptr, nullptr);
        ASSERT_TRUE(input.Handle(e, h.world()));
    }
    void WindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        Deliver(e);
    }
    void KeyDown(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        Deliver(e);
        h.StepFrames(1);
    }
    void Key(engine::Key key) {
        h.world().events().KeyDown(key);
        h.StepFrames(1);
    }
    static bool Paused() { return Dialog::CheckDialogShowing(PauseDialog::kName); }
    static size_t OpenDialogs() { return Dialog::dialogs.size(); }
};

TEST_F(BoardPause, MinimisingAGameInPlayOpensThePauseWindowOnce) {
    Load(2);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Paused());
    h.StepSeconds(0.6f);
    // Coming back leaves the window up for the player to choose; going away again adds none.
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    h.StepSeconds(0.6f);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(OpenDialogs(), 1u);
}

TEST_F(BoardPause, MinimisingPausesNothingWhenThereIsNoGameToPause) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"the game has ended", [this] { board().curState = GameState::Fail; }},
        {"another dialog is up",
         [this] {
             SettingDialog::ShowDialog();
             h.StepSeconds(0.6f);
         }},
        {"the not-enough-coins notice covers the board",
         [this] {
             UserData::Money(59);
             h.Tap("RefreshBtn");
             h.StepSeconds(0.6f);
             ASSERT_NE(engine::Harness::Find("CoinsNotEnoughPanel"), nullptr);
         }},
        {"the exit prompt is up",
         [this] {
             h.Back();
             h.StepSeconds(0.6f);
             ASSERT_NE(engine::Harness::Find("ExitScreen"), nullptr);
         }},
    };
    for (const Case& c : cases) {
        Load(2);
        c.arrange();
        const size_t before = OpenDialogs();
        WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        EXPECT_FALSE(Paused()) << c.what;
        EXPECT_EQ(OpenDialogs(), before) << c.what;
        WindowEvent(SDL_WINDOWEVENT_RESTORED);
        Dialog::ClearAllDialogs();
    }
}

TEST_F(BoardPause, PPausesAndResumes) {
    Load(2);
    KeyDown(SDLK_p);  // through the backend's key table
    h.StepSeconds(0.6f);
    ASSERT_TRUE(Paused());
    // Keys meant for the board do not reach it under the pause window.
    Key(engine::Key::Digit1);
    EXPECT_EQ(board().woodParentRect->GetComponent<PieceKeyboard>()->held(), nullptr);
    Key(engine::Key::Pause);
    h.StepSeconds(0.6f);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(board().curState, GameState::None);
}

TEST_F(BoardPause, PWithAPiecePickedPausesOverIt) {
    Load(2);
    Key(engine::Key::Digit1);
    PieceKeyboard& keys = *board().woodParentRect->GetComponent<PieceKeyboard>();
    ASSERT_NE(keys.held(), nullptr);
    Key(engine::Key::Pause);
    h.StepSeconds(0.6f);
    EXPECT_TRUE(Paused());
    // Resumed, the piece is still in hand and lands with Enter.
    Key(engine::Key::Pause);
    h.StepSeconds(0.6f);
    ASSERT_FALSE(Paused());
    ASSERT_NE(keys.held(), nullptr);
    Key(engine::Key::Enter);
    Settle();
    EXPECT_FALSE(board().BlockCells().empty());
}

TEST_F(BoardPause, TheFocusRingReachesThePauseButton) {
    Load(2);
    engine::FocusNavigator& focus = h.world().events().focus();
    // With no piece picked the arrows move the ring over the screen's buttons.
    Key(engine::Key::Up);
    ASSERT_NE(focus.focused(), nullptr);
    for (int i = 0; i < 8 && focus.focused()->gameObject()->name() != "PauseButton"; ++i)
        Key(i < 4 ? engine::Key::Up : engine::Key::Left);
    ASSERT_EQ(focus.focused()->gameObject()->name(), "PauseButton");
    Key(engine::Key::Enter);
    h.StepSeconds(0.6f);
    EXPECT_TRUE(Paused());
}

}  // namespace
