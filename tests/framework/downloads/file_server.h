#pragma once

#include <fmt/format.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Testing {

// An HTTP server on the loopback address, which works only inside Poll.
class FileServer {
public:
    FileServer() { Accept(); }

    std::string Address() const { return fmt::format("127.0.0.1:{}", mAcceptor.local_endpoint().port()); }
    void Poll() { mContext.poll(); }

    // By path, as it stands in a request.
    std::map<std::string, std::string> mFiles;
    // These are announced whole, and sent by half.
    std::set<std::string> mCutPaths;
    // The path and query of each request.
    std::vector<std::string> mRequests;

private:
    struct Visit {
        asio::ip::tcp::socket mSocket;
        std::string mBytes;
    };

    void Accept() {
        mAcceptor.async_accept([this](const asio::error_code&, asio::ip::tcp::socket socket) {
            Visit& visit = mVisits.emplace_back(Visit{std::move(socket)});
            asio::async_read_until(visit.mSocket, asio::dynamic_buffer(visit.mBytes), "\r\n\r\n",
                                   [this, &visit](const asio::error_code& error, size_t) {
                                       if (!error) Answer(visit);
                                   });
            Accept();
        });
    }

    void Answer(Visit& visit) {
        const size_t start = visit.mBytes.find('/');
        const std::string& target =
            mRequests.emplace_back(visit.mBytes.substr(start, visit.mBytes.find(' ', start) - start));
        const std::string path = target.substr(0, target.find('?'));
        const bool isFound = mFiles.contains(path);
        const std::string body = isFound ? mFiles[path] : "There is no such file.";
        visit.mBytes = fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                   isFound ? "200 OK" : "404 Not Found", body.size(),
                                   body.substr(0, mCutPaths.contains(path) ? body.size() / 2 : body.size()));
        asio::async_write(visit.mSocket, asio::buffer(visit.mBytes), [&visit](auto&&...) { visit.mSocket.close(); });
    }

    asio::io_context mContext;
    asio::ip::tcp::acceptor mAcceptor{mContext, {asio::ip::address_v4::loopback(), 0}};
    std::list<Visit> mVisits;
};

}  // namespace Testing
