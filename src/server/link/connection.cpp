/*
 * Carries one client's bytes both ways over a socket, with asio handlers doing the work. Reads are
 * cut into frames whose payloads queue until the listener takes them, and answers are packed into
 * frames and leave one write at a time. Both directions are bounded: a full request queue stops
 * the reading, and too many unsent bytes first hold back service and then end the connection.
 * Closing the socket only marks the end, which the listener learns from CheckEnded.
 */
#include "server/link/connection.h"

#include <sys/ioctl.h>
#include <algorithm>

#include <asio/write.hpp>
#include <utility>

namespace Server {
namespace {

constexpr size_t KMaxRequestSize = 64 * 1024;
// A client whose answers pile up beyond this does not read any more. One answer alone may be larger.
constexpr size_t KMaxUnsent = 1024 * 1024;
// A client that is this far behind with its reading, in what the system holds for it too, is served again once it has
// caught up: serving it would only fill memory, ours or the system's, and delay the others.
constexpr size_t KMaxUnsentToServe = 64 * 1024;
// Checked between reads, not within one: a read that completes many small frames queues them all,
// even past this number.
constexpr size_t KMaxWaitingRequests = 16;
// A live client pings every two seconds.
constexpr std::chrono::minutes KMaxSilence{5};

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, Traffic& traffic,
                       std::chrono::steady_clock::time_point loginDeadline)
    : mSocket(std::move(socket)), mTraffic(traffic), mLoginDeadline(loginDeadline), mFrames(KMaxRequestSize) {
    // With an error code, a peer that has already gone leaves a default address here instead of an
    // exception.
    asio::error_code ignored;
    mAddress = mSocket.remote_endpoint(ignored).address();
}

// The first read cannot start in the constructor, because shared_from_this needs a shared pointer
// that already owns the object.
void Connection::Start() {
    asio::error_code ignored;
    mSocket.set_option(asio::ip::tcp::no_delay(true), ignored);
    Read();
}

void Connection::Send(std::string_view payload) {
    if (mIsClosing) return;
    std::string frame = Messages::PackFrame(payload);
    mLargestFrame = std::max(mLargestFrame, frame.size());
    // The limit rises with the largest frame so far: a 3 MB frame with nothing ahead of it makes
    // the limit 3 MB and just fits.
    if (UnsentSize() + frame.size() > std::max(KMaxUnsent, mLargestFrame)) return Abort();
    mWaiting += frame;
    // A filled mWriting means that a write is under way. Its handler picks up mWaiting, so two
    // writes never mix their bytes.
    if (mWriting.empty()) Write();
}

void Connection::Close() {
    mIsClosing = true;
    mRequests.clear();
    if (mWriting.empty()) Abort();
}

void Connection::Admit() {
    mLoginDeadline.reset();
}

std::optional<std::string> Connection::TakeRequest() {
    if (!IsReady()) return std::nullopt;
    std::string request = std::move(mRequests.front());
    mRequests.pop_front();
    if (mRequests.empty() && mIsInputOver) Close();
    // The read handler stops reading when the queue is full, so taking a request has to start it
    // again. The mIsReading test keeps two reads from sharing one buffer.
    if (!mIsReading && !mIsClosing && !mIsInputOver && mRequests.size() < KMaxWaitingRequests) Read();
    return request;
}

bool Connection::HasRequests() const {
    return !mIsClosing && !mRequests.empty();
}

bool Connection::IsReady() const {
    return HasRequests() && UnsentSize() + QueuedSize() <= KMaxUnsentToServe;
}

bool Connection::CheckEnded() {
    const auto now = std::chrono::steady_clock::now();
    if (now - mLastHeard > KMaxSilence || (mLoginDeadline && now > *mLoginDeadline)) Abort();
    return !mSocket.is_open();
}

bool Connection::IsBusy() const {
    asio::error_code ignored;
    return mSocket.is_open() && (!mWriting.empty() || HasRequests() || mSocket.available(ignored) > 0);
}

size_t Connection::QueuedSize() const {
    int size = 0;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the system's own interface.
    if (ioctl(const_cast<asio::ip::tcp::socket&>(mSocket).native_handle(), TIOCOUTQ, &size) != 0) return 0;
    return static_cast<size_t>(size);
}

void Connection::Read() {
    mIsReading = true;
    mSocket.async_read_some(asio::buffer(mReadBuffer),
                            [self = shared_from_this()](asio::error_code error, size_t size) {
                                self->mIsReading = false;
                                if (self->mIsClosing) return;
                                self->mTraffic.mReceived += size;
                                self->mFrames.Append({self->mReadBuffer.data(), size});
                                while (std::optional<std::string> payload = self->mFrames.Next()) {
                                    self->mRequests.push_back(std::move(*payload));
                                    // Only a whole payload counts as a sign of life, not single
                                    // bytes of an unfinished frame.
                                    self->mLastHeard = std::chrono::steady_clock::now();
                                }
                                // What came before the end is still served.
                                self->mIsInputOver = error || self->mFrames.IsBroken();
                                if (self->mIsInputOver && self->mRequests.empty()) return self->Close();
                                if (!self->mIsInputOver && self->mRequests.size() < KMaxWaitingRequests) {
                                    self->Read();
                                }
                            });
}

void Connection::Write() {
    // Asio keeps only a pointer to these bytes, so mWriting must stay untouched until the handler
    // clears it.
    mWriting = std::exchange(mWaiting, {});
    asio::async_write(mSocket, asio::buffer(mWriting),
                      [self = shared_from_this()](asio::error_code error, size_t size) {
                          self->mTraffic.mSent += size;
                          self->mWriting.clear();
                          // What waits goes out before mIsClosing is looked at, which is how Close
                          // still delivers it.
                          if (!error && !self->mWaiting.empty()) return self->Write();
                          if (error || self->mIsClosing) self->Abort();
                      });
}

// Closing the socket cancels pending operations, but their handlers still run later, and their
// shared pointers keep the object alive until then.
void Connection::Abort() {
    mIsClosing = true;
    mRequests.clear();
    asio::error_code ignored;
    mSocket.close(ignored);
}

}  // namespace Server
