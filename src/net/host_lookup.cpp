/*
 * Answers through a future that is ready at once for an address or an empty name, and is otherwise
 * filled by a detached thread.
 */
#include "net/host_lookup.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <thread>

namespace {

std::optional<std::string> ResolveName(const std::string& host) {
    asio::io_context context;
    asio::error_code error;
    const auto entries = asio::ip::tcp::resolver(context).resolve(host, "", error);
    if (error || entries.empty()) return std::nullopt;

    // Only one address is tried, and a server listens on IPv4 unless told otherwise: "localhost" must not give ::1.
    for (const auto& entry : entries) {
        if (entry.endpoint().address().is_v4()) return entry.endpoint().address().to_string();
    }
    // Without an IPv4 entry, the resolver's first address has to do.
    return entries.begin()->endpoint().address().to_string();
}

}  // namespace

std::future<std::optional<std::string>> LookUpHost(const std::string& host) {
    std::promise<std::optional<std::string>> promise;
    auto address = promise.get_future();

    asio::error_code notAnAddress;
    asio::ip::make_address(host, notAnAddress);
    if (!notAnAddress) {
        promise.set_value(host);
    } else if (host.empty()) {
        promise.set_value(std::nullopt);
    } else {
        // The thread owns its copy of the name and the promise, so the caller may return or drop
        // the future before the lookup ends.
        std::thread([host, promise = std::move(promise)]() mutable { promise.set_value(ResolveName(host)); }).detach();
    }
    return address;
}
