#include "server/link/connection.h"

#include <asio/write.hpp>
#include <utility>

namespace Server {
namespace {

constexpr size_t KMaxRequestSize = 64 * 1024;
// A client that lets this much pile up does not read any more.
constexpr size_t KMaxBacklog = 8 * 1024 * 1024;
// A live client pings every two seconds.
constexpr std::chrono::minutes KMaxSilence{5};

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, LinkObserver& observer, Traffic& traffic)
    : mSocket(std::move(socket)), mObserver(observer), mTraffic(traffic), mFrames(KMaxRequestSize) {}

void Connection::Start() {
    asio::error_code ignored;
    mSocket.set_option(asio::ip::tcp::no_delay(true), ignored);
    Read();
}

void Connection::Send(std::string_view payload) {
    if (mIsClosing) return;
    if (mWaiting.size() > KMaxBacklog) return Abort();
    mWaiting += Messages::PackFrame(payload);
    if (mWriting.empty()) Write();
}

void Connection::Close() {
    mIsClosing = true;
    if (mWriting.empty()) Abort();
}

bool Connection::CheckEnded() {
    if (std::chrono::steady_clock::now() - mLastHeard > KMaxSilence) Abort();
    return !mSocket.is_open();
}

bool Connection::IsBusy() const {
    asio::error_code ignored;
    return mSocket.is_open() && (!mWriting.empty() || mSocket.available(ignored) > 0);
}

void Connection::Read() {
    mSocket.async_read_some(asio::buffer(mReadBuffer),
                            [self = shared_from_this()](asio::error_code error, size_t size) {
                                if (error) return self->Close();
                                self->mTraffic.mReceived += size;
                                self->Deliver({self->mReadBuffer.data(), size});
                                if (!self->mIsClosing) self->Read();
                            });
}

void Connection::Deliver(std::string_view bytes) {
    mFrames.Append(bytes);
    while (!mIsClosing) {
        const std::optional<std::string> payload = mFrames.Next();
        if (!payload) break;
        mLastHeard = std::chrono::steady_clock::now();
        mObserver.OnPayload(*this, *payload);
    }
    if (mFrames.IsBroken()) Close();
}

void Connection::Write() {
    mWriting = std::exchange(mWaiting, {});
    asio::async_write(mSocket, asio::buffer(mWriting),
                      [self = shared_from_this()](asio::error_code error, size_t size) {
                          self->mTraffic.mSent += size;
                          self->mWriting.clear();
                          if (!error && !self->mWaiting.empty()) return self->Write();
                          if (error || self->mIsClosing) self->Abort();
                      });
}

void Connection::Abort() {
    mIsClosing = true;
    asio::error_code ignored;
    mSocket.close(ignored);
}

}  // namespace Server
