/*
 * Plays the game from a script: each line of standard input is one command, run in order against a
 * driver. The options decide whether a game is started at all, on which server and with which
 * player. The exit code is a success only if no command failed, even when the run went on after a
 * failure.
 */
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <iostream>

#include "support/driver/commands.h"
#include "support/driver/game_driver.h"

namespace {

// False at the first command that fails, unless it is to keep going.
bool RunScript(Testing::Driver& driver, bool keepsGoing, const std::string& failureShot) {
    // Stays false after the first failure. The loop tests it before reading, so a stopped run
    // takes no further line from the input.
    bool isSound = true;
    std::string line;
    for (int number = 1; (isSound || keepsGoing) && std::getline(std::cin, line); ++number) {
        try {
            Testing::RunCommand(driver, line, std::cout);
        } catch (const std::exception& error) {
            std::cerr << "line " << number << ", " << line << ": " << error.what() << '\n';
            // isSound is still true only at the first failure, so later ones do not overwrite the
            // picture of where things went wrong.
            if (isSound && !failureShot.empty()) driver.Shot(failureShot);
            isSound = false;
        }
    }
    return isSound;
}

std::unique_ptr<Testing::Driver> StartGame(const Testing::DriverOptions& options, const std::string& server,
                                           const std::string& player) {
    const std::optional<ServerAddress> address = ServerAddress::Parse(server);
    // An empty text means that the option was left out; only a text that was given and cannot be
    // parsed is an error.
    if (!server.empty() && !address) throw Testing::DriverError(server + " is no server address");

    auto game = std::make_unique<Testing::GameDriver>(options, address);
    // Without a player none of these lines applies, and the game stays where its start leaves it.
    if (player == "new") game->StartNewPlayer();
    if (player == "beginner") game->StartBeginner();
    if (player == "veteran") game->StartVeteran();
    return game;
}

}  // namespace

// The try covers the whole body, so an error while the game starts also ends in a message and a
// failing exit code.
int main(int argc, char** argv) try {
    Testing::DriverOptions options;
    std::vector<float> screen;
    std::string failureShot;
    std::string server;
    std::string player;
    bool isEmpty = false;
    bool keepsGoing = false;
    bool isVerbose = false;

    CLI::App program("Plays Quellstar without a display, under a simulated clock.");
    program.footer(Testing::CommandHelp());
    program.add_option("--data-dir", options.dataDir, "The game's private folder; a fresh one by default");
    program.add_option("--seed", options.seed, "The same seed replays the same run");
    program.add_option("--screen", screen, "The screen's width and height")->expected(2);
    program.add_option("--failure-shot", failureShot, "Saves a screenshot there when a command fails");
    CLI::Option* serverOption = program.add_option("--server", server, "Plays on this server instead of its own");
    // A prepared player cannot be combined with --server; the parser refuses the pair before
    // anything starts.
    program.add_option("--player", player, "Begins logged in: in the newbie battle, just after it, or at rank 22")
        ->check(CLI::IsMember({"new", "beginner", "veteran"}))
        ->excludes(serverOption);
    program.add_flag("--empty", isEmpty, "Does not start the game, so that `show` has the screen to itself");
    program.add_flag("--keep-going", keepsGoing, "Goes on after a failed command");
    program.add_flag("--verbose", isVerbose, "Prints the whole log, not only warnings and errors");
    // Returns from main by itself after --help or wrong arguments.
    CLI11_PARSE(program, argc, argv);
    if (!isVerbose) spdlog::set_level(spdlog::level::warn);
    if (!screen.empty()) options.screenSize = {screen[0], screen[1]};

    // With --empty the server and player options are not looked at.
    const auto driver = isEmpty ? std::make_unique<Testing::Driver>(options) : StartGame(options, server, player);
    const bool isSound = RunScript(*driver, keepsGoing, failureShot);
    driver->Close();
    return isSound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
