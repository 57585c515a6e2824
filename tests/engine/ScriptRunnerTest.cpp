// Scripted runs, headless: commands act in game order with the frames they need, dumps say what a
// player sees, and a bad line or a missing object is reported with its line number and skipped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ScriptDump.h"
#include "engine/ScriptRunner.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/engine/UiScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "testsupport/StateDumps.h"

using namespace engine;

namespace {

// Follows the finger while it is down, the way pieces do.
class Follower : public Behaviour, public IDragHandler {
  public:
    // The event gives a screen position, while localPosition is relative to the parent, so the
    // point is converted into the parent's space first. When that conversion fails, the piece
    // stays where it was.
    void OnDrag(PointerEventData& e) override {
        Vec2 p;
        if (rectTransform().parent()->ScreenPointToLocalPoint(e.position, p))
            rectTransform().localPosition(p);
    }
};

// Gives out lines one by one only when told to, like a program that is still thinking.
class TrickleSource : public ScriptSource {
  public:
    std::vector<std::string> ready;
    // Tells an empty queue that may still grow (NotYet) from one that is over (End). Lines still
    // in ready are given out first, even when this is already true.
    bool ended = false;
    Status Next(std::string& line) override {
        if (ready.empty()) return ended ? Status::End : Status::NotYet;
        // The caller's string is written only together with Status::Line; on the other two results
        // it is left as it was.
        line = ready.front();
        ready.erase(ready.begin());
        return Status::Line;
    }
};

class ScriptRunnerTest : public ::testing::Test {
  protected:
    ScriptRunnerTest() {
        // Settings kept in memory, so a test neither reads nor changes those stored on the
        // machine.
        StoredSettings::OpenInMemory();
        // The canvas comes first because the button, the piece and the label are all created under
        // it. Button and piece lie well apart, so a press on one does not land on the other.
        canvas = uitest::MakeCanvas();
        GameObject* ok = uitest::MakeImage("OkButton", canvas, {200, -300}, {200, 100});
        ok->AddComponent<Button>()->onClick.AddListener(std::function<void()>([this] { ++clicks; }));
        piece = uitest::MakeImage("Piece", canvas, {-300, 0}, {80, 80});
        piece->AddComponent<Follower>();
        GameObject* label = GameObject::Create("Score", canvas);
        label->AddComponent<Text>()->text("12");
    }

    // Runs the script the way the frame loop does until it has finished (or a frame cap).
    int Play(const std::string& script, ScriptRunner::ScreenshotRequest screenshot = nullptr) {
        // The runner is new for each call, but out is shared and not cleared, so dumps of several
        // runs in one test pile up in it.
        ScriptRunner runner(world, std::make_unique<TextScriptSource>(script), out, std::move(screenshot));
        int frames = 0;
        // BeforeFrame gets the length of the frame before it, 0 for the first, and comes ahead of
        // Step so that its input is seen in that same frame. Checking finished() between the two
        // keeps a finished script from costing another frame: "key back" sends the key, steps
        // once, then ends, which returns 1. The cap of 10000 frames, about 167 s of game time,
        // stops a script that never finishes.
        for (float last = 0; frames < 10000; last = World::kFrameSeconds, ++frames) {
            runner.BeforeFrame(last);
            if (runner.finished()) break;
            world.Step(World::kFrameSeconds);
        }
        // Copied out because the runner ends with this call. It holds the count of the latest
        // script, not a sum.
        badLines = runner.badLines();
        return frames;
    }

    std::vector<nlohmann::json> DumpLines() const {
        std::vector<nlohmann::json> dumps;
        // Relies on each dump being one line of JSON; parse throws on a line that is not.
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            dumps.push_back(nlohmann::json::parse(line));
        return dumps;
    }

    // Declared before the world, so it is built first and destroyed last, and covers the world's
    // whole life.
    LogCapture log;
    World world;
    std::ostringstream out;
    GameObject* canvas;
    GameObject* piece;
    int clicks = 0;
    int badLines = 0;
};

TEST_F(ScriptRunnerTest, TapClicksTheNamedObjectAndTakesTwoFrames) {
    EXPECT_EQ(Play("tap OkButton\n"), 2);
    EXPECT_EQ(clicks, 1);
    Play("tap Canvas/OkButton\n");  // by path too
    // The count carries on from the first run, so 2 means one click for each way of naming the
    // button.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptRunnerTest, WaitStepsTheClockAtSixtyFramesASecond) {
    EXPECT_EQ(Play("wait 1\n"), 60);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-4);
    // A wait of 0 costs no frame at all: 0 + 30 frames.
    EXPECT_EQ(Play("wait 0\nwait 0.5\n"), 30);
}

TEST_F(ScriptRunnerTest, PressMoveReleaseAndDragMoveThePiece) {
    Play("press -300 0\nmove 0 100\nrelease\n");
    // The press lands on the piece's centre and the move on (0, 100), so script coordinates here
    // match the piece's position under the canvas.
    EXPECT_EQ(piece->rectTransform().localPosition(), (Vec2{0, 100}));
    EXPECT_FALSE(world.events().IsPointerDown(0));

    // The first script left the piece at (0, 100), away from where it was created, so the drag has
    // to find its start by the object's name.
    const int frames = Play("drag Piece 250,-50 0.5\n");
    EXPECT_NEAR(piece->rectTransform().localPosition().x, 250, 0.5f);
    EXPECT_NEAR(piece->rectTransform().localPosition().y, -50, 0.5f);
    EXPECT_EQ(frames, 1 + 30 + 1);  // press, a move each frame for 0.5 s, release
    EXPECT_FALSE(world.events().IsPointerDown(0));
}

TEST_F(ScriptRunnerTest, BackKeyIsSeenInTheNextFrame) {
    EXPECT_EQ(Play("key back\n"), 1);
    // No new frame has begun since the last step, so the flag can still be read here.
    EXPECT_TRUE(world.events().BackPressedThisFrame());
}

TEST_F(ScriptRunnerTest, BadLinesAreReportedWithTheirNumberAndSkipped) {
    Play("tap OkButton\nfly away\n\ntap Nowhere\nwait x\ntap OkButton\n");
    EXPECT_EQ(clicks, 2);  // the good lines around the bad ones still ran
    EXPECT_EQ(badLines, 3);
    EXPECT_TRUE(log.Contains("script line 2: unknown command \"fly\""));
    EXPECT_TRUE(log.Contains("script line 4: no active object named \"Nowhere\""));
    EXPECT_TRUE(log.Contains("script line 5: wait takes"));
}

TEST_F(ScriptRunnerTest, QuitEndsTheScriptAtOnce) {
    ScriptRunner runner(world, std::make_unique<TextScriptSource>("quit\ntap OkButton\n"), out);
    // Quit takes effect within this call, before any frame is stepped.
    runner.BeforeFrame(0);
    EXPECT_TRUE(runner.quitRequested());
    EXPECT_TRUE(runner.finished());
    // A caller may keep stepping after quit. These two frames would be enough for a tap, so a
    // click would show that the next line had run.
    world.Step(World::kFrameSeconds);
    runner.BeforeFrame(World::kFrameSeconds);
    world.Step(World::kFrameSeconds);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptRunnerTest, ScreenshotAsksTheLoopOrIsReportedUnavailable) {
    // Without a screenshot callback the command is reported and skipped, and the script still
    // ends.
    Play("screenshot shot.png\n");
    EXPECT_TRUE(log.Contains("script line 1: screenshot is unavailable"));

    std::vector<std::string> asked;
    const int frames = Play("screenshot a.png\n", [&](const std::filesystem::path& file) {
        asked.push_back(file.string());
        return true;
    });
    EXPECT_EQ(asked, std::vector<std::string>{"a.png"});
    EXPECT_EQ(frames, 1);  // the picture is the next frame drawn
}

TEST_F(ScriptRunnerTest, StreamedLinesRunAsTheyArrive) {
    auto source = std::make_unique<TrickleSource>();
    // Moving the unique_ptr hands over ownership but does not move the object, so this reference
    // stays good as long as the runner keeps its source.
    TrickleSource& feed = *source;
    ScriptRunner runner(world, std::move(source), out);
    runner.BeforeFrame(0);
    EXPECT_FALSE(runner.finished());  // nothing yet, but the stream is open
    feed.ready = {"tap OkButton"};
    // One frame more than the two a tap takes.
    for (int i = 0; i < 3; ++i) {
        runner.BeforeFrame(World::kFrameSeconds);
        world.Step(World::kFrameSeconds);
    }
    EXPECT_EQ(clicks, 1);
    feed.ready = {"dump -"};
    runner.BeforeFrame(World::kFrameSeconds);
    // The dump is written inside BeforeFrame, so it is there without a step.
    EXPECT_EQ(DumpLines().size(), 1u);
    feed.ended = true;
    runner.BeforeFrame(World::kFrameSeconds);
    EXPECT_TRUE(runner.finished());
}

TEST_F(ScriptRunnerTest, DumpSaysWhatThePlayerSees) {
    // One number and one string, as each must keep its type in the JSON.
    StoredSettings::SetInt("Money", 140);
    StoredSettings::SetString("Day", "2024-05-01");
    Resources::RegisterTemplate("Prefabs/Dialogs/PauseDialog",
                                [] { return GameObject::CreateDetached("PauseDialog"); });
    Instantiate(Resources::LoadTemplate("Prefabs/Dialogs/PauseDialog"), canvas);
    ScriptDump::AddSection("board", [] { return nlohmann::json{{"cells", 100}}; });
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    ScriptDump::AddSection("broken", []() -> nlohmann::json { throw std::runtime_error("no board yet"); });

    Play("dump -\n");
    // Sections are added through static calls and do not belong to the fixture, so the test takes
    // them out itself.
    ScriptDump::RemoveSection("board");
    ScriptDump::RemoveSection("broken");
    const auto dumps = DumpLines();
    ASSERT_EQ(dumps.size(), 1u);
    const nlohmann::json& d = dumps[0];
    EXPECT_EQ(d["texts"]["Canvas/Score"], "12");
    EXPECT_EQ(d["settings"]["Money"], 140);
    EXPECT_EQ(d["settings"]["Day"], "2024-05-01");
    EXPECT_EQ(d["dialogs"], nlohmann::json::array({"PauseDialog"}));
    EXPECT_EQ(d["board"]["cells"], 100);
    EXPECT_EQ(d["broken"]["error"], "no board yet");  // a failing section does not end the run
}

TEST_F(ScriptRunnerTest, DumpSurvivesTextThatIsNotUtf8) {
    // The bytes ff and fe never occur in UTF-8, and nlohmann::json throws on such text by default
    // when it writes it out. The check looks only for the readable part, leaving open what becomes
    // of the bad bytes.
    canvas->Find("Score")->GetComponent<Text>()->text("bad \xff\xfe bytes");
    Play("dump -\n");
    const auto dumps = DumpLines();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0]["texts"]["Canvas/Score"].get<std::string>().find("bytes"), std::string::npos);
}

TEST_F(ScriptRunnerTest, DumpsToFilesAndReportsOnesThatCannotBeWritten) {
    TempFolder folder;
    // A regular file used as a folder: nothing can be created beneath it, whatever rights the test
    // runs with.
    const auto blocker = folder.path() / "not-a-folder";
    ASSERT_TRUE(files::WriteAtomic(blocker, "x"));
    Play("dump " + (folder.path() / "state.json").string() + "\ndump " + (blocker / "state.json").string() +
         "\ntap OkButton\n");
    const auto written = files::ReadAll(folder.path() / "state.json");
    ASSERT_TRUE(written);
    EXPECT_EQ(nlohmann::json::parse(*written)["texts"]["Canvas/Score"], "12");
    EXPECT_TRUE(log.Contains("script line 2: could not write the dump"));
    EXPECT_EQ(clicks, 1);
}

// The whole headless path on the game's own scenes: start in Main, press a scene's button by name.
TEST(ScriptRunnerOnContent, TappingASceneButtonChangesTheScene) {
    LogCapture log;
    World world;
    StoredSettings::OpenInMemory();
    // Content is registered before LoadScene, which finds the scene by its registered name.
    content::RegisterContent();
    testsupport::RegisterStateDumps();
    SceneManager::LoadScene("Main");
    // A frame of zero length is enough to carry out the load, so Main and its button exist before
    // the script looks for them.
    world.Step(0);
    std::ostringstream out;
    // The wait puts 48 frames between the tap and the dump, so that the scene change is over when
    // the state is written.
    ScriptRunner runner(world, std::make_unique<TextScriptSource>("tap ArcadeButton\nwait 0.8\ndump -\n"),
                        out);
    // Unlike Play, this loop steps once more after the script has finished, and it has no frame
    // cap.
    for (float last = 0; !runner.finished(); last = World::kFrameSeconds) {
        runner.BeforeFrame(last);
        world.Step(World::kFrameSeconds);
    }
    // Parses the whole output as one document, which works because the script dumps only once.
    const nlohmann::json dump = nlohmann::json::parse(out.str());
    EXPECT_EQ(dump["scene"], "GrassTheme");  // a fresh start plays on the first theme's board
    EXPECT_EQ(dump["buildIndex"], 1);
    EXPECT_FALSE(dump["texts"].empty());
    EXPECT_TRUE(dump["board"].is_object());  // the board scene adds its section
}

}  // namespace
