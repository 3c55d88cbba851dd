/*
 * Command line for the random player: without --replay it runs a troop of seeds, with it a single
 * seed whose journal goes to the terminal. Both ways take the actions per seed and the hostile
 * flag from the troop's options, so a failed seed can be repeated with the same settings. Failures
 * end as exceptions or a false result, and main turns both into a failing exit code.
 */
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <iostream>
#include <thread>

#include "support/monkey/monkey.h"
#include "support/monkey/troop.h"

namespace {

void Replay(Testing::MonkeyOptions options, int actions, const std::string& failureShot) {
    options.journal = [](const std::string& line) { std::cout << line << std::endl; };
    // Lives outside the try block, so that the game is still there for the screenshot when Play
    // throws.
    Testing::Monkey monkey(options);
    try {
        monkey.Play(actions);
    } catch (const Testing::DriverError& error) {
        std::cout << error.what() << std::endl;
        if (!failureShot.empty()) monkey.Game().Shot(failureShot);
        // The details are already on the standard output; main prints only this short line to the
        // error stream.
        throw Testing::DriverError("The monkey failed.");
    }
    monkey.Game().Close();
}

}  // namespace

int main(int argc, char** argv) try {
    Testing::TroopOptions troop{.jobs = static_cast<int>(std::thread::hardware_concurrency())};
    Testing::MonkeyOptions single;
    std::string failureShot;
    bool isVerbose = false;

    CLI::App program("Plays Quellstar at random, without a display, while the link and the server fail.");
    program.option_defaults()->always_capture_default();
    program.add_option("--actions", troop.actions, "How many in all")->check(CLI::PositiveNumber);
    program.add_option("--actions-per-seed", troop.actionsPerSeed)->check(CLI::PositiveNumber);
    program.add_option("--first-seed", troop.firstSeed);
    program.add_option("--jobs", troop.jobs, "How many seeds play at once")->check(CLI::PositiveNumber);
    program.add_flag("--hostile", troop.isServerHostile, "The server sends well-formed lies");
    program.add_flag("--verbose", isVerbose, "Prints the game's log");
    CLI::Option* replay = program.add_option("--replay", single.seed, "Plays this seed alone and prints its journal");
    program.add_option("--data-dir", single.dataDir, "The game's private folder; a fresh one by default")
        ->needs(replay);
    program.add_option("--failure-shot", failureShot, "Saves a screenshot there when it fails")->needs(replay);
    CLI11_PARSE(program, argc, argv);
    // Set before any fork, so the troop's children inherit it.
    if (!isVerbose) spdlog::set_level(spdlog::level::off);

    if (replay->empty()) return Testing::RunTroop(troop) ? EXIT_SUCCESS : EXIT_FAILURE;
    single.isServerHostile = troop.isServerHostile;
    Replay(single, troop.actionsPerSeed, failureShot);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
