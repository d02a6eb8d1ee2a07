// Plays the game from a script, without a window: for tests, screenshots and bug reports. See README.md here.

#include "headless/script.h"
#include "platform/settings_file.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool hasStore = arguments.size() == 2 && arguments[0] == "--store";
    if (!arguments.empty() && !hasStore) {
        std::cerr << "usage: larkspire-replay [--store FILE] < SCRIPT\ncommands: " << headless::commandSummary << '\n';
        return headless::badInput;
    }
    headless::HeadlessGame game(hasStore ? platform::openSettings(arguments[1]) : engine::Store());
    return headless::playScript(game, std::cin, std::cout);
}
