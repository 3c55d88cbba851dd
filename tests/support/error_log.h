#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Takes the place of the log while it lives, and keeps the errors.
class ErrorLog {
public:
    ErrorLog() {
        auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::ostream_sink_mt>(mText));
        logger->set_level(spdlog::level::err);
        logger->set_pattern("%v");
        spdlog::set_default_logger(std::move(logger));
    }
    ~ErrorLog() { spdlog::set_default_logger(mUsualLogger); }

    // The lines since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> lines;
        for (std::string line; std::getline(mText, line);) lines.push_back(line);
        mText.clear();
        return lines;
    }

private:
    std::shared_ptr<spdlog::logger> mUsualLogger = spdlog::default_logger();
    std::stringstream mText;
};
