// Skylull's entry point: a windowed game, or a headless run for tests and tools.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/IconFiles.h"
#include "app/WindowRun.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = app::parseCommandLine(arguments);
    // The parse result holds either a message or the options, so once this branch has returned,
    // std::get below cannot throw. A bad command line ends with exit code 2.
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "skylull: " << *problem << "\n" << app::usageText();
        return 2;
    }
    const auto& options = std::get<app::Options>(parsed);
    if (options.help) {
        std::cout << app::usageText();
        return 0;
    }
    if (options.verbose) platform::Log::setConsoleLevel(platform::LogLevel::Info);
    // A non-empty writeIcons takes precedence over both kinds of run: no game starts, and the
    // writer's result becomes the exit code.
    if (!options.writeIcons.empty()) return app::writeIconFiles(options.writeIcons);
    return options.headless ? app::runHeadless(options) : app::runWindowed(options);
}
