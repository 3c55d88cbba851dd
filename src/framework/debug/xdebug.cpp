/*
 * Sends messages of three levels to spdlog and to a text node in the scene. The Log, LogWarning
 * and LogError overloads meet in Write, which drops levels that are switched off. Log and LogError
 * without a node also go to the console, under EnableModel alone, so they arrive there even when
 * their level is off.
 */
#include "framework/debug/xdebug.h"

#include <spdlog/spdlog.h>

namespace {

struct LevelTraits {
    bool mIsOn;
    spdlog::level::level_enum mLogLevel;
    Color mColor;
};

LevelTraits TraitsOf(XDebug::TLevel level) {
    switch (level) {
        case XDebug::TLevel::ELog: return {XDebug::EnableLog, spdlog::level::info, Colors::KWhite};
        case XDebug::TLevel::EWarning: return {XDebug::EnableWarning, spdlog::level::warn, Colors::KYellow};
        default: return {XDebug::EnableError, spdlog::level::err, Colors::KRed};
    }
}

}  // namespace

void XDebug::Log(std::string_view message) {
    Write(TLevel::ELog, message);
    CopyToConsole(message);
}

void XDebug::LogWarning(std::string_view message) {
    Write(TLevel::EWarning, message);
}

void XDebug::LogError(std::string_view message) {
    Write(TLevel::EError, message);
    CopyToConsole(message);
}

void XDebug::Log(std::string_view message, const Node& context) {
    Write(TLevel::ELog, message, &context);
}

void XDebug::LogWarning(std::string_view message, const Node& context) {
    Write(TLevel::EWarning, message, &context);
}

void XDebug::LogError(std::string_view message, const Node& context) {
    Write(TLevel::EError, message, &context);
}

void XDebug::LogToScreen(std::string_view text, TLevel level) {
    // The scene is searched only while a world exists. Without a world, node or label the message
    // skips the screen, and Write still logs it.
    const Ref<Node> node = Engine::World::Exists() ? Node::FindInScene("DebugText") : nullptr;
    const Ref<Text> label = node ? node->Get<Text>() : nullptr;
    if (!label) return;
    label->SetColor(TraitsOf(level).mColor);
    label->SetText(std::string(text));
}

void XDebug::Write(TLevel level, std::string_view message, const Node* context) {
    const LevelTraits traits = TraitsOf(level);
    if (!traits.mIsOn) return;
    LogToScreen(message, level);
    // The message is an argument and not the format, so braces in it print as they are.
    spdlog::log(traits.mLogLevel, "{}{}", message, context ? " (" + context->Path() + ")" : "");
}

void XDebug::CopyToConsole(std::string_view message) {
    // Whoever turns EnableModel on must have set sOnConsoleLine, which is called through here.
    if (EnableModel) (*sOnConsoleLine)(std::string(message));
}
