// Recording: the live run gets the input one item a frame (moves merged), the script written says
// the same frames, and that script played back gives the same result; the start lines of a script
// name the seed and the scene.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/InputRecorder.h"
#include "engine/Screen.h"
#include "engine/ScriptRunner.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/engine/UiScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Follows the finger while it is down and counts the drags it saw.
class Follower : public Behaviour, public IDragHandler {
  public:
    int drags = 0;
    void OnDrag(PointerEventData& e) override {
        ++drags;
        Vec2 p;
        if (rectTransform().parent()->ScreenPointToLocalPoint(e.position, p))
            rectTransform().localPosition(p);
    }
};

// Adds up the wheel notches turned over it.
class WheelCounter : public Behaviour, public IScrollHandler {
  public:
    float notches = 0;
    void OnScroll(PointerEventData& e) override { notches += e.scrollDelta; }
};

class InputRecorderTest : public ::testing::Test {
  protected:
    InputRecorderTest() {
        StoredSettings::OpenInMemory();
        GameObject* canvas = uitest::MakeCanvas();
        GameObject* ok = uitest::MakeImage("OkButton", canvas, {200, -300}, {200, 100});
        ok->AddComponent<Button>()->onClick.AddListener(std::function<void()>([this] { ++clicks; }));
        piece = uitest::MakeImage("Piece", canvas, {-300, 0}, {80, 80});
        follower = piece->AddComponent<Follower>();
        wheel = piece->AddComponent<WheelCounter>();
    }

    // One frame the way the run loop drives it: the recorder first, then the world.
    void Frame(InputRecorder& recorder) {
        recorder.BeforeFrame(0);
        world.Step(World::kFrameSeconds);
    }

    LogCapture log;
    World world;
    TempFolder folder;
    GameObject* piece;
    Follower* follower;
    WheelCounter* wheel;
    int clicks = 0;
};

TEST_F(InputRecorderTest, LetsOneInputThroughAFrameAndWritesTheFramesBetween) {
    InputRecorder recorder(world, folder.path() / "rec.txt", 42, "PlayScene");
    Frame(recorder);  // an idle frame before anything happens
    // A whole gesture arrives in one frame, as a quick mouse can deliver it.
    EventSystem& events = world.events();
    events.PointerDown(0, Screen::ToScreen({-300, 0}));
    events.PointerMove(0, Screen::ToScreen({-200, 50}));
    events.PointerMove(0, Screen::ToScreen({-100, 100}));
    events.PointerUp(0, Screen::ToScreen({-100, 100}));
    events.PointerDown(1, Screen::ToScreen({0, 0}));  // a second finger cannot be written
    events.KeyDown(Key::Enter);
    for (int i = 0; i < 6; ++i)
        Frame(recorder);
    EXPECT_EQ(follower->drags, 1);  // the two moves reached the game as one
    EXPECT_EQ(piece->rectTransform().localPosition(), (Vec2{-100, 100}));
    EXPECT_FALSE(events.IsPointerDown(1));
    EXPECT_TRUE(log.Contains("only the first finger is recorded"));
    ASSERT_TRUE(recorder.Finish());

    const std::string expected =
        "seed 42\nscene PlayScene\nwait 0.0166667\npress -300 0\nmove -100 100\nrelease\nkey enter\n"
        "wait 0.0333333\ndump -\n";
    const auto written = files::ReadAll(folder.path() / "rec.txt");
    ASSERT_TRUE(written);
    EXPECT_NE(written->find(expected), std::string::npos) << *written;
}

TEST_F(InputRecorderTest, TheRecordingPlaysBackToTheSameClicksAndPlaces) {
    InputRecorder recorder(world, folder.path() / "rec.txt", 1, "PlayScene");
    EventSystem& events = world.events();
    events.PointerDown(0, Screen::ToScreen({-300, 0}));
    for (int i = 0; i < 10; ++i) {
        events.PointerMove(0, Screen::ToScreen({-300.0f + 33.3f * static_cast<float>(i), 7.77f * i}));
        Frame(recorder);
    }
    events.PointerUp(0, Screen::ToScreen({0, 77}));
    Frame(recorder);
    events.PointerDown(0, Screen::ToScreen({200, -300}));
    events.PointerUp(0, Screen::ToScreen({200, -300}));
    for (int i = 0; i < 5; ++i)
        Frame(recorder);
    recorder.Finish();
    const Vec2 livePlace = piece->rectTransform().localPosition();
    const int liveFrames = Time::frameCount();
    ASSERT_EQ(clicks, 1);

    // Back to the start, then the script.
    piece->rectTransform().localPosition({-300, 0});
    clicks = 0;
    const int replayStart = Time::frameCount();
    std::ostringstream out;
    ScriptRunner runner(world, std::make_unique<TextScriptSource>(recorder.text()), out);
    const ScriptRunner::Start start = runner.ReadStart();
    EXPECT_EQ(start.seed, 1u);
    EXPECT_EQ(start.scene, "PlayScene");
    for (float last = 0; !runner.finished(); last = World::kFrameSeconds) {
        runner.BeforeFrame(last);
        if (!runner.finished()) world.Step(World::kFrameSeconds);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(piece->rectTransform().localPosition().x, livePlace.x, 0.01f);
    EXPECT_NEAR(piece->rectTransform().localPosition().y, livePlace.y, 0.01f);
    EXPECT_EQ(Time::frameCount() - replayStart, liveFrames);  // frame for frame
    EXPECT_EQ(runner.badLines(), 0);
}

// The wheel is written where it turned and plays back to the same notches on the same object; a
// turn over nothing that scrolls reaches no one.
TEST_F(InputRecorderTest, TheWheelIsRecordedAndPlaysBack) {
    InputRecorder recorder(world, folder.path() / "rec.txt", 1, "PlayScene");
    world.events().Scroll(Screen::ToScreen({-300, 0}), 1.5f);
    Frame(recorder);
    world.events().Scroll(Screen::ToScreen({200, 300}), -4);  // beside the piece
    Frame(recorder);
    recorder.Finish();
    EXPECT_FLOAT_EQ(wheel->notches, 1.5f);
    EXPECT_NE(recorder.text().find("wheel -300 0 1.5\n"), std::string::npos) << recorder.text();

    wheel->notches = 0;
    std::ostringstream out;
    ScriptRunner runner(world, std::make_unique<TextScriptSource>(recorder.text()), out);
    runner.ReadStart();
    for (float last = 0; !runner.finished(); last = World::kFrameSeconds) {
        runner.BeforeFrame(last);
        if (!runner.finished()) world.Step(World::kFrameSeconds);
    }
    EXPECT_FLOAT_EQ(wheel->notches, 1.5f);
    EXPECT_EQ(runner.badLines(), 0);
}

TEST(ScriptStart, TheTopLinesNameTheSeedAndSceneAndTheRestWaits) {
    StoredSettings::OpenInMemory();
    World world;
    std::ostringstream out;
    ScriptRunner runner(
        world, std::make_unique<TextScriptSource>("# a recording\nseed 9\n\nscene Game\nwait x\n"), out);
    const ScriptRunner::Start start = runner.ReadStart();
    EXPECT_EQ(start.seed, 9u);
    EXPECT_EQ(start.scene, "Game");
    LogCapture log;
    runner.BeforeFrame(0);  // the held line runs now, under its own number
    EXPECT_TRUE(log.Contains("script line 5: wait takes"));
}

}  // namespace
