// Any text as a play script, run by the script runner against the game's own scenes headless: no
// line may crash the game or make it run without end. Dumps go to standard output only (a path
// from the fuzzer must not become a file write), and a run is cut at a few seconds of game time.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScriptCommand.h"
#include "engine/ScriptRunner.h"
#include "engine/ScriptSource.h"
#include "engine/StoredSettings.h"
#include "engine/World.h"

namespace {

constexpr int kMaxFrames = 240;

// The runner's own parser decides which lines would write a file; those become dumps to the output.
std::string WithoutFileWrites(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string out;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        const engine::ParsedScriptLine parsed = engine::ParseScriptLine(line, ++number);
        using Kind = engine::ScriptCommand::Kind;
        const bool writes =
            parsed.command &&
            (parsed.command->kind == Kind::Dump || parsed.command->kind == Kind::Screenshot) &&
            parsed.command->argument != "-";
        out += (writes ? std::string("dump -") : line) + "\n";
    }
    return out;
}

struct Game {
    Game() {
        engine::Log::SetSink([](std::string_view, std::string_view) {});
        engine::StoredSettings::OpenInMemory();
        content::RegisterContent();
        engine::SceneManager::LoadScene("SandTheme");
        world.Step(0);
    }
    engine::World world;
};

class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    static NullBuffer discard;
    static std::ostream out(&discard);
    const std::string script = WithoutFileWrites(std::string_view(reinterpret_cast<const char*>(data), size));
    engine::ScriptRunner runner(game.world, std::make_unique<engine::TextScriptSource>(script), out);
    runner.ReadStart();
    for (int frame = 0; frame < kMaxFrames && !runner.finished(); ++frame) {
        runner.BeforeFrame(frame == 0 ? 0 : engine::World::kFrameSeconds);
        game.world.Step(engine::World::kFrameSeconds);
    }
    return 0;
}
