// The game binary: reads the command line, picks the backend and runs the frame loop (app/GameRun).
#include <variant>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/CommandLine.h"
#include "app/GameRun.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures decode on worker threads into blocks of several megabytes. Once one such block is
    // freed, glibc raises its threshold for giving large blocks their own mapping past that size,
    // so later ones stay in a thread's heap after they are freed and every decode adds its size to
    // the peak memory. A fixed threshold gives each large block back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    auto parsed = app::ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return app::RunGame(std::get<app::RunOptions>(parsed), argc > 0 ? argv[0] : nullptr);
}
