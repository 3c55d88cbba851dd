#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/time/clock.h"

// The machine that the game runs on, and how the game wants to run on it.
namespace Engine::Device {

// The application follows these from frame to frame.
struct Preferences {
    int targetFrameRate = Time::KFramesPerSecond;
    bool hasVerticalSync = false;
    bool keepsScreenAwake = false;
    // When off, the game stands still while its window lacks the focus.
    bool runsInBackground = true;
    // Read once, when the first frame is drawn.
    int antiAliasingSamples = 0;
    // How many times the resolution of the art is halved.
    int textureReduction = 0;
};

// Those of this run, to read and to change.
Preferences& Prefer();

int SystemMemoryMegabytes();
// Makes this run see another amount.
void SetSystemMemoryMegabytes(int megabytes);

// Runs when a page could not be shown: at once, or in a later frame once the desktop's opener has given up.
using OnNoBrowser = std::function<void()>;

// Shows a page in the player's browser. Addresses also come from the server, so any but an http or https one is
// refused, as a page that cannot be shown.
void OpenWebPage(const std::string& url, OnNoBrowser onNoBrowser = {});
// The same for a page among the resources: "pages/" + name + ".html".
void OpenOwnPage(std::string_view name, OnNoBrowser onNoBrowser = {});
// The file of such a page, for a player who has no browser at hand; empty when it is missing.
std::string OwnPageFile(std::string_view name);
// Takes the browser's place for this run. It tells whether it could show the page.
void SetWebPageOpener(std::function<bool(const std::string& url)> opener);
// Follows the openers that are still starting. The application calls it each frame.
void FollowWebPageOpeners();

// Without a window the clipboard is the run's own.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

// Ends the program after this frame.
void Quit();
bool IsQuitting();

}  // namespace Engine::Device
