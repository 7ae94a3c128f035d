// Entry of the desktop runner: the platform glue's part on Linux.
#include <iostream>

#include "app/Entry.h"
#include "app/GameApplication.h"
#include "runner/Runner.h"

int main(int argc, char** argv) {
    runner::Options options;
    if (!runner::parseOptions(argc, argv, options, std::cerr)) return 2;
    return runner::run(options, [] { return static_cast<engine::Application*>(gameclient_app_init()); }, std::cout);
}
