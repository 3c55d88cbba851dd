#include <CLI/CLI.hpp>

#include <iostream>

#include "support/driver/commands.h"
#include "support/driver/game_driver.h"

namespace {

// False at the first command that fails, unless it is to keep going.
bool RunScript(Testing::Driver& driver, bool keepsGoing, const std::string& failureShot) {
    bool isSound = true;
    std::string line;
    for (int number = 1; (isSound || keepsGoing) && std::getline(std::cin, line); ++number) {
        try {
            Testing::RunCommand(driver, line, std::cout);
        } catch (const std::exception& error) {
            std::cerr << "line " << number << ", " << line << ": " << error.what() << '\n';
            if (isSound && !failureShot.empty()) driver.Shot(failureShot);
            isSound = false;
        }
    }
    return isSound;
}

}  // namespace

int main(int argc, char** argv) try {
    Testing::DriverOptions options;
    std::vector<float> screen;
    std::string failureShot;
    bool isEmpty = false;
    bool keepsGoing = false;

    CLI::App program("Plays Quellstar without a display, under a simulated clock.");
    program.footer(Testing::CommandHelp());
    program.add_option("--data-dir", options.dataDir, "The game's private folder; a fresh one by default");
    program.add_option("--seed", options.seed, "The same seed replays the same run");
    program.add_option("--screen", screen, "The screen's width and height")->expected(2);
    program.add_option("--failure-shot", failureShot, "Saves a screenshot there when a command fails");
    program.add_flag("--empty", isEmpty, "Does not start the game, so that `show` has the screen to itself");
    program.add_flag("--keep-going", keepsGoing, "Goes on after a failed command");
    CLI11_PARSE(program, argc, argv);
    if (!screen.empty()) options.screenSize = {screen[0], screen[1]};

    const auto driver =
        isEmpty ? std::make_unique<Testing::Driver>(options) : std::make_unique<Testing::GameDriver>(options);
    const bool isSound = RunScript(*driver, keepsGoing, failureShot);
    driver->Close();
    return isSound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
