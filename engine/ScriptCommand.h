#pragma once
// One line of a play script, parsed. A script is plain text, one command a line, so a test, a bot
// and a bug report replay a run the same way:
//   wait SECONDS            let frames pass (headless: the virtual clock at 60 frames a second)
//   tap NAME                press and release on the centre of the object found by name or path
//   press X Y / move X Y    finger 0 down at, or moved to, a layout point (centre origin, y up)
//   release                 finger 0 up where it last was
//   drag FROM TO SECONDS    press at FROM, move to TO over SECONDS, release; FROM and TO are an
//                           object name or path, or a layout point written X,Y
//   key NAME                a key: back, enter, space, tab, left, right, up, down, w, a, s, d, 1, 2, 3, p
//   seed N                  reseeds the random source (at the top of a script: the run's seed)
//   scene NAME              loads a scene (at the top of a script: the run's first scene)
//   screenshot PATH         the next drawn frame as a PNG
//   dump PATH               the game's state as JSON ("-": one line on standard output)
//   minimise                the window is minimised and restored between two frames: what the
//                           game does when the player leaves and comes back (saves; a board pauses)
//   quit                    end the run
// Blank lines and lines starting with '#' are ignored. Parsing never throws: a bad line yields an
// error text that names what is wrong, and the runner reports it with its line number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Keys.h"
#include "engine/Math.h"

namespace engine {

// Where a drag starts or ends: an object by name or path, or a layout point.
struct ScriptTarget {
    std::string object;         // empty when point is set
    std::optional<Vec2> point;  // layout units
};

struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        Press,
        Move,
        Release,
        Drag,
        Wheel,
        Key,
        Seed,
        Scene,
        Screenshot,
        Dump,
        Minimise,
        Quit
    };
    Kind kind = Kind::Wait;
    int line = 0;
    float seconds = 0;      // wait, drag
    Vec2 point;             // press, move, wheel
    float notches = 0;      // wheel
    std::string argument;   // tap: object; scene: name; screenshot, dump: path
    Key key = Key::Back;    // key
    uint64_t seed = 0;      // seed
    ScriptTarget from, to;  // drag

    // The longest wait or drag one line may ask for, so a typo cannot stall a headless run for hours.
    static constexpr float kMaxSeconds = 600;
    static constexpr float kMaxWheelNotches = 100;
    // The longest line a script may have; commands are a few dozen bytes.
    static constexpr size_t kMaxLineBytes = 4096;
};

struct ParsedScriptLine {
    std::optional<ScriptCommand> command;  // nullopt for blank lines, comments and errors
    std::string error;                     // why the line was rejected; empty when it was not
};

ParsedScriptLine ParseScriptLine(std::string_view text, int lineNumber);

}  // namespace engine
