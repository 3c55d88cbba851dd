/*
 * Builds one logger with a console sink and a rotating file sink and makes it spdlog's default.
 */
#include "engine/platform/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/platform/storage.h"

namespace Engine {

void StartLog(bool isVerbose) {
    constexpr size_t KLargestFile = 4 << 20;
    constexpr size_t KEarlierFilesKept = 1;
    constexpr bool KStartsNewFile = true;

    const auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(isVerbose ? spdlog::level::trace : spdlog::level::err);
    const auto logger = std::make_shared<spdlog::logger>("", console);
    logger->flush_on(spdlog::level::info);
    // The logger becomes the default with the console alone, so that a file sink that throws is
    // still reported there as an error, which the console shows at either level, and the program
    // runs on.
    spdlog::set_default_logger(logger);
    try {
        logger->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            PrivateFolder() / "quellstar.log", KLargestFile, KEarlierFilesKept, KStartsNewFile));
    } catch (const spdlog::spdlog_ex& error) {
        spdlog::error("Running without a log file: {}", error.what());
    }
}

}  // namespace Engine
