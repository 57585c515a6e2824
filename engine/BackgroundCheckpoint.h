#pragma once
// Folds a WAL journal back into its SQLite database from a thread and a connection of its own. A
// checkpoint flushes the database file to the disk, which on a busy disk takes from milliseconds to
// a second; run by the connection that commits, it would stall the frame that happened to commit.
// Request returns at once; the checkpoint is a passive one, so the game's own connection goes on
// reading and committing while it runs. The destructor waits for a checkpoint under way and drops
// one only asked for.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class BackgroundCheckpoint {
  public:
    explicit BackgroundCheckpoint(std::string databaseFile);
    ~BackgroundCheckpoint();
    BackgroundCheckpoint(const BackgroundCheckpoint&) = delete;
    BackgroundCheckpoint& operator=(const BackgroundCheckpoint&) = delete;

    void Request();
    // Waits until every requested checkpoint has run.
    void Finish();

    // The journal length, in pages, past which a commit asks for a checkpoint.
    static constexpr int kPagesBeforeCheckpoint = 200;
    // Commits that come faster than the disk takes checkpoints (a bot's, not a player's) never leave
    // the journal fully folded, so it is never started again from its beginning; past this length
    // the committing connection waits for the checkpoint under way and folds the rest itself.
    static constexpr int kMostPages = 400;
    // Makes db's commits request checkpoints from this object instead of running them themselves.
    void Watch(sqlite3* db);

  private:
    void Run();

    std::string file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool requested_ = false;
    bool running_ = false;
    bool stopping_ = false;
    std::thread worker_;  // started by the first request
};

}  // namespace engine
