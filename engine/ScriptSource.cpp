#include "engine/ScriptSource.h"

#include <sstream>
#include <thread>

namespace engine {

TextScriptSource::TextScriptSource(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines_.push_back(line);
}

ScriptSource::Status TextScriptSource::Next(std::string& line) {
    if (next_ >= lines_.size()) return Status::End;
    line = lines_[next_++];
    return Status::Line;
}

ScriptSource::Status StreamScriptSource::Next(std::string& line) {
    return std::getline(in_, line) ? Status::Line : Status::End;
}

BackgroundScriptSource::BackgroundScriptSource(std::istream& in) : shared_(std::make_shared<Shared>()) {
    std::thread([shared = shared_, &in] {
        for (std::string line; std::getline(in, line);) {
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
