// The server on its own, for several players. It commits before it answers, so any signal may end it.

#include <fmt/format.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "data/x_consts.h"
#include "messages/wire.h"
#include "server/local_server.h"

namespace {

// As the game's own folder: a relative XDG_DATA_HOME counts as unset.
std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty value fails the slash test too, and falls through to HOME like one that is not set.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "quellstar-server";
    const char* home = std::getenv("HOME");
    // Without HOME the folder lies below the working directory.
    return std::filesystem::path(home ? home : ".") / ".local/share/quellstar-server";
}

// Each connection is a file, and the system's default of 1,024 may be less than the connections allowed.
void RaiseFileLimit() {
    rlimit limit{};
    // A failure here or below is not reported: the server then runs with the limit it was given.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit as far as the hard one without special rights.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

int Serve(int argc, char** argv) {
    // The defaults have to be in place before the options are added, since capture_default_str
    // copies the values of that moment into the help text.
    Server::Settings settings{.mPort = Messages::KDefaultPort, .mDataFolder = DefaultDataFolder()};
    std::array<int32_t, 3> oldest{XConsts::main_version, XConsts::minor_version, XConsts::build_version};
    // Formatted before parsing can overwrite oldest, so --version and the help show the build's
    // own numbers.
    const std::string version = fmt::format("{}.{}.{}", oldest[0], oldest[1], oldest[2]);

    CLI::App options("The game server of Quellstar.", "quellstar-server");
    options.set_version_flag("--version", "quellstar-server " + version);
    options.add_option("--listen", settings.mListenAddress, "The address to listen on")->capture_default_str();
    options.add_option("--port", settings.mPort, "The port; 0 takes a free one")->capture_default_str();
    options.add_option("--max-connections", settings.mMaxConnections, "How many connections it keeps at once")
        ->capture_default_str();
    options
        .add_option("--connections-per-address", settings.mConnectionsPerAddress,
                    "How many of those may come from one address, as from the players behind one router")
        ->capture_default_str();
    options.add_option("--data-dir", settings.mDataFolder, "The folder of the database")->capture_default_str();
    options.add_option("--tables", settings.mTablesFolder,
                       "A folder of compiled tables that replace the built-in ones");
    options.add_option("--admin", settings.mAdministrators, "The id of a player who may send gems; repeatable");
    // The delimiter splits one argument into the three numbers: 1.4.2 fills the array with 1, 4
    // and 2.
    options.add_option("--oldest-client", oldest, "Older clients are told to update")
        ->delimiter('.')
        ->option_text("X.Y.Z [" + version + "]");
    options.add_option("--update-url", settings.mUpdateUrl, "The page that they are sent to");
    // This macro returns from Serve by itself on a bad option, and also for --help and --version,
    // so no port is opened in those cases.
    CLI11_PARSE(options, argc, argv);
    settings.mOldestClient = {oldest[0], oldest[1], oldest[2]};

    RaiseFileLimit();
    Server::LocalServer server(settings);
    // The port is asked of the server, because a setting of 0 becomes a real number only once the
    // socket is bound. The flush makes the line visible to a reading process before Run blocks.
    std::cout << "Listening on " << settings.mListenAddress << ':' << server.Port() << '\n' << std::flush;
    // An empty stop token can never ask for a stop, so Run ends only with an exception or with the
    // process.
    server.Run({});
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Serve(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "quellstar-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
