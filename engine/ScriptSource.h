#pragma once
// Where the lines of a play script come from: a whole text (a script file), a stream read as the
// lines arrive (standard input, blocking: the headless clock waits for the next command), or a
// stream read by a background reader (the window keeps drawing while a program thinks).
#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class ScriptSource {
  public:
    enum class Status { Line, NotYet, End };
    virtual ~ScriptSource() = default;
    virtual Status Next(std::string& line) = 0;
};

class TextScriptSource : public ScriptSource {
  public:
    explicit TextScriptSource(const std::string& text);
    Status Next(std::string& line) override;

  private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

class StreamScriptSource : public ScriptSource {
  public:
    explicit StreamScriptSource(std::istream& in) : in_(in) {}
    Status Next(std::string& line) override;

  private:
    std::istream& in_;
};

// Reads the stream on a thread of its own and hands lines over without blocking. The reader may be
// stuck in a read when the run ends; it is detached and dies with the process.
class BackgroundScriptSource : public ScriptSource {
  public:
    explicit BackgroundScriptSource(std::istream& in);
    Status Next(std::string& line) override;

  private:
    struct Shared {
        std::mutex mutex;
        std::deque<std::string> lines;
        bool ended = false;
    };
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine
