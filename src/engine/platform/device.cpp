#include "engine/platform/device.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

#include "engine/core/per_run.h"
#include "engine/platform/window.h"
#include "engine/resources/resource_files.h"

namespace Engine::Device {
namespace {

struct DeviceState {
    Preferences preferences;
    std::optional<int> memory;
    std::function<void(const std::string&)> webPageOpener;
    std::string clipboard;
    bool isQuitting = false;
};

PerRun<DeviceState> sDevice;

bool IsWebAddress(const std::string& url) {
    const bool hasControls = std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; });
    return !hasControls && (url.starts_with("https://") || url.starts_with("http://"));
}

std::string FileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const unsigned char byte : std::filesystem::absolute(file).string()) {
        const bool isPlain = std::isalnum(byte) || byte == '/' || byte == '.';
        url += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return url;
}

bool OpenInBrowser(const std::string& url) {
    if (sDevice->webPageOpener) {
        sDevice->webPageOpener(url);
        return true;
    }
    const bool isOpened = Window::IsOnDesktop() && SDL_OpenURL(url.c_str()) == 0;
    if (!isOpened) spdlog::warn("There is no browser to open {}", url);
    return isOpened;
}

}  // namespace

Preferences& Prefer() {
    return sDevice->preferences;
}

int SystemMemoryMegabytes() {
    return sDevice->memory.value_or(SDL_GetSystemRAM());
}

void SetSystemMemoryMegabytes(int megabytes) {
    sDevice->memory = megabytes;
}

bool OpenWebPage(const std::string& url) {
    if (!IsWebAddress(url)) {
        spdlog::warn("Not opening \"{}\", which is no web address", url);
        return false;
    }
    return OpenInBrowser(url);
}

bool OpenOwnPage(std::string_view name) {
    const auto file = ResourceFiles::Find("pages", name, ".html");
    return file && OpenInBrowser(FileUrl(*file));
}

void SetWebPageOpener(std::function<void(const std::string& url)> opener) {
    sDevice->webPageOpener = std::move(opener);
}

std::string ClipboardText() {
    if (!Window::IsOnDesktop()) return sDevice->clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    sDevice->clipboard = text;
    if (Window::IsOnDesktop()) SDL_SetClipboardText(text.c_str());
}

void Quit() {
    sDevice->isQuitting = true;
}

bool IsQuitting() {
    return sDevice->isQuitting;
}

}  // namespace Engine::Device
