#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "framework/text/format.h"

// The game's log. Only errors are switched on; what must always be seen goes to spdlog directly.
class XDebug {
public:
    enum class TLevel { ELog, EWarning, EError };

    static inline PerRun<bool> EnableModel{false};
    static inline PerRun<bool> EnableLog{false};
    static inline PerRun<bool> EnableWarning{false};
    static inline PerRun<bool> EnableError{true};

    // The on-screen console listens here. It gets log and error lines while EnableModel is on.
    static inline PerRun<Handlers<const std::string&>> sOnConsoleLine;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // About a node, whose path is logged too. These are never copied to the console.
    static void Log(std::string_view message, const Node& context);
    static void LogWarning(std::string_view message, const Node& context);
    static void LogError(std::string_view message, const Node& context);

    template <class... Values>
    static void LogFormat(std::string_view format, const Values&... values) {
        if (EnableLog) Log(Format(format, values...));
    }
    template <class... Values>
    static void LogWarningFormat(std::string_view format, const Values&... values) {
        if (EnableWarning) LogWarning(Format(format, values...));
    }
    template <class... Values>
    static void LogErrorFormat(std::string_view format, const Values&... values) {
        if (EnableError) LogError(Format(format, values...));
    }

    // Shows the line in the label "DebugText", when the scene has one.
    static void LogToScreen(std::string_view text, TLevel level);

private:
    static void Write(TLevel level, std::string_view message, const Node* context = nullptr);
    static void CopyToConsole(std::string_view message);
};
