// The game binary: reads the command line, picks the backend and runs the frame loop.
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Block Puzzle"};
    CLI11_PARSE(app, argc, argv);
    return 0;
}
