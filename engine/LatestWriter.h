#pragma once
// Keeps files up to date from a worker thread, so a frame never waits for the disk. Write hands over
// a file's next contents and returns at once; the worker writes it through files::WriteAtomic
// (Durability::Process), so a crash at any moment still leaves the old file or the new one whole.
// Only the latest contents of a file matter: a write still waiting when a newer one for the same file
// comes is replaced by it. Anything that reads, removes or writes the file itself calls Finish
// first, so nothing handed over earlier lands after it. The destructor finishes what is handed over.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine::files {

class LatestWriter {
  public:
    LatestWriter() = default;
    ~LatestWriter();
    LatestWriter(const LatestWriter&) = delete;
    LatestWriter& operator=(const LatestWriter&) = delete;

    void Write(std::filesystem::path target, std::string bytes);
    // Waits until everything handed over is written; false when any of those writes failed since
    // the last Finish (each failure is logged by the write).
    bool Finish();

  private:
    struct Job {
        std::filesystem::path target;
        std::string bytes;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool writing_ = false;
    bool failed_ = false;
    bool stopping_ = false;
    std::thread worker_;  // started by the first write
};

// The game's writer for its data folder, shared by everything saved off the frame.
LatestWriter& BackgroundWriter();

}  // namespace engine::files
