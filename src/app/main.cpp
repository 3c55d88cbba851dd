/*
 * Turns the command line into options, then runs the game until its window loop ends. The order
 * matters: the private folder is chosen before the log starts, and the application exists before
 * the game that uses its world. Exceptions that reach the end of main are printed and become a
 * failing exit code.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "framework/debug/xdebug.h"
#include "framework/util/client_version.h"

int main(int argc, char** argv) try {
    GameOptions options;
    std::filesystem::path dataFolder;
    bool isVerbose = false;
    const auto chooseServer = [&options](const std::string& address) {
        options.mServer = ServerAddress::Parse(address);
        // Thrown while the arguments are parsed, so CLI11_PARSE catches it, prints the message and
        // returns from main before anything has started.
        if (!options.mServer) throw CLI::ValidationError("--server", "\"" + address + "\" is no server address");
    };

    CLI::App program("Quellstar, a game of heroes, cards and merging orbs.");
    program.set_version_flag("--version", "Quellstar " + ClientVersion::Joined('.'));
    program.add_option_function<std::string>("--server", chooseServer, "Plays on this server instead of a local one")
        ->type_name("HOST[:PORT]");
    program.add_option("--data-dir", dataFolder, "Where saves, settings and the log are kept")->type_name("FOLDER");
    program.add_option("--privacy-url", options.mPrivacyUrl, "The web page of the privacy statement")->type_name("URL");
    program.add_flag("--verbose", isVerbose, "Logs in detail, and prints the whole log, not just its errors");
    CLI11_PARSE(program, argc, argv);

    if (!dataFolder.empty()) Engine::SetPrivateFolder(dataFolder);
    Engine::StartLog(isVerbose);

    Engine::Application application({.icon = "Images/icon"});
    // The game's own run is heard; the tools that drive it headless stay silent.
    Engine::AudioPlayer::SetAudible(true);
    XDebug::EnableLog = isVerbose;
    // Set before the game is made, because its constructor hands this to the local server. The
    // application is declared first and so destroyed last, which keeps the captured reference
    // valid for as long as the game lives.
    options.mOnServerFailure = [&application] { application.Stop(); };
    const Game game(application.GetWorld(), options);
    application.Run();
    // A server failure ends Run through Stop, just as an ordinary return. This call tells the two
    // apart, and sends the failure to the handler below.
    game.ThrowIfServerFailed();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "quellstar: " << error.what() << '\n';
    return EXIT_FAILURE;
}
