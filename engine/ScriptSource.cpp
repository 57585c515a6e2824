#include "engine/ScriptSource.h"

#include "engine/ScriptCommand.h"

#include <sstream>
#include <thread>

namespace engine {
namespace {

// getline with a bound: a line longer than the parser accepts keeps only one byte more than the
// bound (so the parser can say it is too long) and the rest of it is skipped, so a stream without
// line ends (a device, a binary file) cannot make one line grow without end.
bool GetBoundedLine(std::istream& in, std::string& line) {
    line.clear();
    const size_t keep = ScriptCommand::kMaxLineBytes + 1;
    bool any = false;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n') return true;
        if (line.size() < keep) line.push_back(static_cast<char>(c));
    }
    return any;
}

}  // namespace

TextScriptSource::TextScriptSource(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; GetBoundedLine(in, line);)
        lines_.push_back(line);
}

ScriptSource::Status TextScriptSource::Next(std::string& line) {
    if (next_ >= lines_.size()) return Status::End;
    line = lines_[next_++];
    return Status::Line;
}

ScriptSource::Status StreamScriptSource::Next(std::string& line) {
    return GetBoundedLine(in_, line) ? Status::Line : Status::End;
}

BackgroundScriptSource::BackgroundScriptSource(std::istream& in) : shared_(std::make_shared<Shared>()) {
    std::thread([shared = shared_, &in] {
        for (std::string line; GetBoundedLine(in, line);) {
            std::lock_guard lock(shared->mutex);
            shared->lines.push_back(std::move(line));
        }
        std::lock_guard lock(shared->mutex);
        shared->ended = true;
    }).detach();
}

ScriptSource::Status BackgroundScriptSource::Next(std::string& line) {
    std::lock_guard lock(shared_->mutex);
    if (shared_->lines.empty()) return shared_->ended ? Status::End : Status::NotYet;
    line = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    return Status::Line;
}

}  // namespace engine
