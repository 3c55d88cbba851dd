/*
 * Splits off and checks the port first, then strips the brackets and keeps the rest as the host.
 */
#include "framework/util/server_address.h"

#include <algorithm>
#include <charconv>

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    ServerAddress address;
    // Without brackets exactly one colon marks a port; a text with several, such as "::1", is
    // taken whole as an IPv6 host.
    const bool hasPort = text.starts_with('[') ? text.find("]:") != text.npos : std::ranges::count(text, ':') == 1;
    if (hasPort) {
        const std::string_view port = text.substr(text.rfind(':') + 1);
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), address.mPort);
        if (error != std::errc() || end != port.data() + port.size() || address.mPort == 0) return std::nullopt;
        text.remove_suffix(port.size() + 1);
    }
    if (text.starts_with('[') && text.ends_with(']')) text = text.substr(1, text.size() - 2);
    if (text.empty()) return std::nullopt;
    address.mHost = text;
    return address;
}
