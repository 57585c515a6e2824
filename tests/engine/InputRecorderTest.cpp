// Recording: the live run gets the input one item a frame (moves merged), the script written says
// the same frames, and that script played back gives the same result; the start lines of a script
// name the seed and the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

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

// Writes down, with the frame it came in, every press on it and every time the window went away.
class Journal : public Behaviour, public IPointerDownHandler {
  public:
    std::vector<std::string> lines;
    void OnPointerDown(PointerEventData&) override { lines.push_back("press " + Frame()); }
    void OnApplicationPause(bool paused) override {
        lines.push_back(std::string(paused ? "away " : "back ") + Frame());
    }
    int startFrame = 0;

  private:
    std::string Frame() const { return std::to_string(Time::frameCount() - startFrame); }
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
        journal = piece->AddComponent<Journal>();
    }

    // One frame the way the run loop drives it: the recorder first, then the world.
    void Frame(InputRecorder& recorder) {
        recorder.BeforeFrame(0);
        world.Step(World::kFrameSeconds);
    }

    // Plays a recording back as the run loop does, to the script's end.
    void Replay(ScriptRunner& runner) {
        for (float last = 0; !runner.finished(); last = World::kFrameSeconds) {
            runner.BeforeFrame(last);
            if (!runner.finished()) world.Step(World::kFrameSeconds);
        }
    }

    LogCapture log;
    World world;
    TempFolder folder;
    GameObject* piece;
    Follower* follower;
    WheelCounter* wheel;
    Journal* journal;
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
    Replay(runner);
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
    Replay(runner);
    EXPECT_FLOAT_EQ(wheel->notches, 1.5f);
    EXPECT_EQ(runner.badLines(), 0);
}

// A window minimised and restored between two frames, as the SDL loop reports it: after the
// recorder let that frame's input in, before the frame runs.
TEST_F(InputRecorderTest, AMinimisedWindowPlaysBackBetweenTheSameFrames) {
    struct Case {
        const char* what;
        std::vector<int> pressFrames;     // frames a press (and its release the frame after) arrives
        std::vector<int> minimiseFrames;  // frames the window goes away before (repeats: twice)
    };
    const Case cases[] = {
        {"in an idle frame", {2}, {6}},
        {"in the frame a press is let in", {2}, {2}},
        {"in the frame a release is let in", {2}, {3}},
        {"twice in one frame", {4}, {1, 1}},
        {"before the first frame", {3}, {0}},
        {"right after an input's frame and at the end", {1}, {2, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 at = Screen::ToScreen({-300, 0});
        journal->lines.clear();
        journal->startFrame = Time::frameCount();
        InputRecorder recorder(world, folder.path() / "rec.txt", 1, "PlayScene");
        for (int frame = 0; frame < 10; ++frame) {
            for (int f : c.pressFrames)
                if (f == frame) {
                    world.events().PointerDown(0, at);
                    world.events().PointerUp(0, at);
                }
            recorder.BeforeFrame(0);
            for (int f : c.minimiseFrames)
                if (f == frame) {
                    world.NotifyPause(true);
                    world.NotifyPause(false);
                }
            world.Step(World::kFrameSeconds);
        }
        recorder.Finish();
        const std::vector<std::string> live = journal->lines;
        const auto presses = std::count_if(live.begin(), live.end(),
                                           [](const std::string& l) { return l.starts_with("press "); });
        ASSERT_EQ(presses, 1) << recorder.text();
        ASSERT_EQ(live.size(), 1 + 2 * c.minimiseFrames.size()) << recorder.text();

        journal->lines.clear();
        journal->startFrame = Time::frameCount();
        std::ostringstream out;
        ScriptRunner runner(world, std::make_unique<TextScriptSource>(recorder.text()), out);
        runner.ReadStart();
        Replay(runner);
        EXPECT_EQ(journal->lines, live) << recorder.text();
        EXPECT_EQ(runner.badLines(), 0);
    }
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
