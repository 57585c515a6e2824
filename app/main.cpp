// The game binary: reads the command line, picks the backend and runs the frame loop (app/GameRun).
#include <variant>

#include "app/CommandLine.h"
#include "app/GameRun.h"

int main(int argc, char** argv) {
    auto parsed = app::ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return app::RunGame(std::get<app::RunOptions>(parsed), argc > 0 ? argv[0] : nullptr);
}
