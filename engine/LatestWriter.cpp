/*
 * Passes file contents from callers to one worker thread through a single waiting slot. Write
 * fills the slot, Run empties it and writes to disk with the mutex released, and Finish waits
 * until the slot is empty and no write is running. One condition variable serves both sides, so
 * wake-ups use notify_all.
 */
#include "engine/LatestWriter.h"
#include "engine/BackgroundThread.h"

#include <utility>

#include "engine/Files.h"

namespace engine::files {

LatestWriter::~LatestWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void LatestWriter::Write(std::filesystem::path target, std::string bytes) {
    std::unique_lock lock(mutex_);
    // One waiting job: another file's must be written before this one can wait.
    changed_.wait(lock, [&] { return !waiting_ || waiting_->target == target; });
    waiting_ = Job{std::move(target), std::move(bytes)};
    if (!worker_.joinable())
        worker_ = std::thread([this] {
            RunAsBackgroundThread();
            Run();
        });
    lock.unlock();
    changed_.notify_all();
}

bool LatestWriter::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !waiting_ && !writing_; });
    // Reading the failure also clears it, so the next Finish reports only later writes.
    return !std::exchange(failed_, false);
}

void LatestWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // What is handed over is written even when the writer is going away.
        changed_.wait(lock, [&] { return waiting_ || stopping_; });
        if (!waiting_) return;
        Job job = std::move(*waiting_);
        waiting_.reset();
        // Set under the same lock that empties the slot, so Finish cannot see both idle while this
        // job is still unwritten.
        writing_ = true;
        lock.unlock();
        changed_.notify_all();
        const bool written = WriteAtomic(job.target, job.bytes, Durability::Process);
        lock.lock();
        writing_ = false;
        failed_ = failed_ || !written;
        changed_.notify_all();
    }
}

LatestWriter& BackgroundWriter() {
    static LatestWriter writer;
    return writer;
}

}  // namespace engine::files
