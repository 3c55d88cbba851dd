#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Datagram {

// One end of an exchange of messages that arrive whole, once and in order, over datagrams that may be lost, repeated or
// overtaken. It knows no socket, thread or clock: its owner feeds it datagrams and the time, in milliseconds that may
// wrap around. docs/datagrams.md describes the bytes.
class Conversation {
public:
    using Output = std::function<void(std::string datagram)>;

    // Both ends have the same id.
    Conversation(uint32_t id, Output output) : mId(id), mOutput(std::move(output)) {}
    // For the end that learns the id from the first datagram.
    static uint32_t IdOf(std::string_view datagram);

    // ---- Settings, for before the first message

    // The size of the largest datagram. False for one that has no room for data or that no network carries.
    bool SetMtu(size_t bytes);
    // Without delay, resending starts sooner and slows down less. A segment is also sent again at once when
    // `fastResend` acknowledgements have skipped it; 0 is never.
    void SetNoDelay(bool noDelay, uint32_t interval, int fastResend, bool congestionWindowOff);
    // In segments.
    void SetWindowSizes(uint16_t send, uint16_t receive);

    // ---- Messages

    // False for a message of more segments than a receive window holds.
    [[nodiscard]] bool Send(std::string_view message);
    // The size of the next message; none until it is complete.
    std::optional<size_t> PeekSize() const;
    std::optional<std::string> Receive();

    // ---- Datagrams and time

    // False, and without effect, for a datagram that is malformed or of another conversation.
    bool Input(std::string_view datagram);
    // At most once an interval, sends what is due.
    void Update(uint32_t now);
    // When Update is next worth calling.
    uint32_t Check(uint32_t now) const;

private:
    struct Segment {
        std::string mBytes;
        bool mEndsMessage = false;
    };

    struct SentSegment {
        Segment mSegment;
        std::optional<uint32_t> mSentAt;
        uint32_t mTimeout = 0;
        int mTimesSkipped = 0;
        bool mIsAcknowledged = false;
    };

    // What an acknowledgement repeats of a segment.
    struct Receipt {
        uint32_t mNumber = 0;
        uint32_t mSentAt = 0;
    };

    struct Record;

    static constexpr uint16_t KDefaultWindow = 128;

    void TakeSegment(const Receipt& receipt, Segment segment);
    void TakeAcknowledgement(const Receipt& receipt);
    void ForgetAcknowledged(uint32_t peerExpects);
    void MeasureRoundTrip(uint32_t milliseconds);
    size_t ReceiveRoom() const;

    void FillWindow();
    bool TransmitIfDue(SentSegment& sent, uint32_t number);
    uint32_t ResendTimeout() const;
    void Write(const std::string& record);
    void EmitDatagram();

    uint32_t mId;
    Output mOutput;

    size_t mMtu = 1400;
    bool mNoDelay = false;
    uint32_t mInterval = 100;
    int mFastResend = 0;
    bool mIsCongestionWindowOff = false;
    uint16_t mSendWindow = KDefaultWindow;
    uint16_t mReceiveWindow = KDefaultWindow;

    std::optional<uint32_t> mLastFlush;
    uint32_t mNow = 0;
    std::optional<float> mRoundTrip;
    float mRoundTripSpread = 0;

    std::deque<Segment> mUnsent;
    std::deque<SentSegment> mInFlight;  // Numbered from mOldestInFlight on.
    uint32_t mOldestInFlight = 0;
    size_t mPeerRoom = KDefaultWindow;
    size_t mCongestionWindow = 1;
    std::string mDatagram;  // The one being filled.

    std::deque<Segment> mInOrder;
    std::deque<std::optional<Segment>> mEarly;  // Numbered from mExpected on.
    uint32_t mExpected = 0;
    std::vector<Receipt> mUnacknowledged;
};

}  // namespace Datagram
