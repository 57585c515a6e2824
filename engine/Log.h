#pragma once
// The game's log. One global switch turns the game's own lines off for the whole run (the start-up
// object does that when the first scene opens); warnings and errors about files, messages or input
// the game recovered from are never silenced, because a maintainer needs them. Lines go to standard
// error so that standard output stays free for scripted runs.
#include <string>
#include <string_view>

namespace engine {

class Log {
  public:
    static void Enabled(bool on);
    static bool Enabled();

    static void Info(std::string_view line);   // game lines ("Start", "Number 0"); silenced by the switch
    static void Warn(std::string_view line);   // recovered problems
    static void Error(std::string_view line);  // recovered failures that lose something

    // Tests capture lines instead of printing them; nullptr restores standard error.
    using Sink = void (*)(std::string_view level, std::string_view line);
    static void SetSink(Sink sink);

    // Text from outside the game (a script line, a file name) made safe to print: control bytes,
    // DEL and bytes above 127 are shown as \xNN, so a log line can never carry terminal controls.
    static std::string Printable(std::string_view text);
};

}  // namespace engine
