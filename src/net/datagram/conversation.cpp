/*
 * Carries messages whole and in order over datagrams that may be lost, repeated or reordered. Send
 * cuts a message into segments in mUnsent; Update, at most once per interval, writes the pending
 * acknowledgements, moves segments into mInFlight as the window allows, and passes new and overdue
 * ones to mOutput. Input takes the other direction: it marks acknowledged segments in mInFlight
 * and lines up received ones in mInOrder, from which Receive joins messages. Time enters through
 * Update alone, so Input measures round trips against the last mNow.
 */
#include "net/datagram/conversation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/bytes.h"

namespace Datagram {

// The values go over the wire as one byte, and Input refuses anything above ELastSegment, so that
// one has to remain the last.
enum class TRecord : uint8_t { EAcknowledgement, ESegment, ELastSegment };

namespace {

using Engine::AppendNumber, Engine::ByteReader;

// Every datagram starts with the id (4 bytes), the next segment number expected (4) and the
// receive room (2).
constexpr size_t KDatagramHeaderSize = 10;
// A segment's record has its kind (1 byte), number (4), sending time (4) and size (2) before the
// bytes; an acknowledgement ends after the time.
constexpr size_t KSegmentHeaderSize = 11;
constexpr size_t KLargestDatagram = 65507;

constexpr uint32_t KFirstTimeout = 200;
constexpr uint32_t KShortestTimeout = 100;
constexpr uint32_t KShortestTimeoutWithoutDelay = 30;
constexpr uint32_t KLongestTimeout = 5000;

// How a time-out follows the measured round trips, as in RFC 6298.
constexpr float KRoundTripGain = 1.0f / 8;
constexpr float KSpreadGain = 1.0f / 4;
constexpr float KSpreadsOfMargin = 4;

// For segment numbers and times, which both wrap around.
bool IsBefore(uint32_t first, uint32_t second) {
    // The signed difference keeps the order across the wrap: 0xFFFFFFFF minus 1 is -2, so
    // 0xFFFFFFFF comes before 1. It holds for values less than half the range apart.
    return static_cast<int32_t>(first - second) < 0;
}

std::string RecordHeader(TRecord kind, uint32_t number, uint32_t sentAt) {
    std::string record;
    AppendNumber(record, static_cast<uint8_t>(kind));
    AppendNumber(record, number);
    AppendNumber(record, sentAt);
    return record;
}

}  // namespace

struct Conversation::Record {
    TRecord mKind;
    Receipt mReceipt;
    // A view into the datagram, so a record must not outlive the input; Input copies the bytes
    // into a Segment.
    std::string_view mBytes;

    explicit Record(ByteReader& reader)
        : mKind(static_cast<TRecord>(reader.TakeNumber<uint8_t>())),
          mReceipt{reader.TakeNumber<uint32_t>(), reader.TakeNumber<uint32_t>()} {
        if (mKind != TRecord::EAcknowledgement) mBytes = reader.Take(reader.TakeNumber<uint16_t>());
    }
};

uint32_t Conversation::IdOf(std::string_view datagram) {
    return ByteReader(datagram).TakeNumber<uint32_t>();
}

bool Conversation::SetMtu(size_t bytes) {
    // At least one byte must remain for content; with no room, the loop in Send would never
    // shorten the message.
    if (bytes <= KDatagramHeaderSize + KSegmentHeaderSize || bytes > KLargestDatagram) return false;
    mMtu = bytes;
    return true;
}

void Conversation::SetNoDelay(bool noDelay, uint32_t interval, int fastResend, bool congestionWindowOff) {
    mNoDelay = noDelay;
    mInterval = interval;
    mFastResend = fastResend;
    mIsCongestionWindowOff = congestionWindowOff;
}

void Conversation::SetWindowSizes(uint16_t send, uint16_t receive) {
    mSendWindow = send;
    mReceiveWindow = receive;
}

bool Conversation::Send(std::string_view message) {
    const size_t room = mMtu - KDatagramHeaderSize - KSegmentHeaderSize;
    // The receiver holds a message's segments until the last has come, so one with more segments
    // than its window could never be completed. The own receive window stands for the peer's here:
    // an MTU of 1200 and a window of 128 allow 1179 * 128 = 150912 bytes.
    if (message.size() > room * mReceiveWindow) return false;
    for (; message.size() > room; message.remove_prefix(room)) {
        mUnsent.push_back({std::string(message.substr(0, room)), false});
    }
    // The last piece is added even when it is empty, so an empty message arrives as one too.
    mUnsent.push_back({std::string(message), true});
    return true;
}

std::optional<size_t> Conversation::PeekSize() const {
    size_t size = 0;
    for (const Segment& segment : mInOrder) {
        size += segment.mBytes.size();
        if (segment.mEndsMessage) return size;
    }
    return std::nullopt;
}

std::optional<std::string> Conversation::Receive() {
    // An end mark is certain from here on, and the loop below relies on it to stop before mInOrder
    // runs out.
    if (!PeekSize()) return std::nullopt;
    std::string message;
    for (bool isWhole = false; !isWhole; mInOrder.pop_front()) {
        message += mInOrder.front().mBytes;
        isWhole = mInOrder.front().mEndsMessage;
    }
    return message;
}

// ---- What arrives

bool Conversation::Input(std::string_view datagram) {
    ByteReader reader(datagram);
    const auto id = reader.TakeNumber<uint32_t>();
    const auto peerExpects = reader.TakeNumber<uint32_t>();
    const auto peerRoom = reader.TakeNumber<uint16_t>();
    // All records are read before one is applied, so a malformed or foreign datagram changes
    // nothing.
    std::vector<Record> records;
    while (reader.HasMore()) {
        if (records.emplace_back(reader).mKind > TRecord::ELastSegment) return false;
    }
    if (reader.HasFailed() || id != mId) return false;

    for (const Record& record : records) {
        if (record.mKind == TRecord::EAcknowledgement) {
            TakeAcknowledgement(record.mReceipt);
        } else {
            TakeSegment(record.mReceipt, {std::string(record.mBytes), record.mKind == TRecord::ELastSegment});
        }
    }
    mPeerRoom = peerRoom;
    ForgetAcknowledged(peerExpects);
    return true;
}

void Conversation::TakeSegment(const Receipt& receipt, Segment segment) {
    const size_t place = receipt.mNumber - mExpected;
    const bool isOld = IsBefore(receipt.mNumber, mExpected);
    // What lies beyond the room is dropped without an acknowledgement, so the peer will send it
    // again.
    if (!isOld && place >= ReceiveRoom()) return;
    // An old one too, since its acknowledgement may be what was lost.
    mUnacknowledged.push_back(receipt);
    if (isOld) return;

    // The index in mEarly is the distance from mExpected. If 5 is expected and 7 comes, it goes to
    // place 2 behind two gaps; once 5 and 6 have arrived, all three have moved to mInOrder and 8
    // is expected.
    if (place >= mEarly.size()) mEarly.resize(place + 1);
    mEarly[place] = std::move(segment);
    for (; !mEarly.empty() && mEarly.front(); mEarly.pop_front()) {
        mInOrder.push_back(std::move(*mEarly.front()));
        ++mExpected;
    }
}

void Conversation::TakeAcknowledgement(const Receipt& receipt) {
    const size_t place = receipt.mNumber - mOldestInFlight;
    // An acknowledgement for a forgotten segment wraps to a huge place and is ignored, as is a
    // repeated one.
    if (place >= mInFlight.size() || std::exchange(mInFlight[place].mIsAcknowledged, true)) return;
    // The peer returns the sending time of the very copy it received, so a resent segment gives a
    // true measurement too.
    MeasureRoundTrip(mNow - receipt.mSentAt);
    for (size_t index = 0; index < place; ++index) {
        // One that has been sent again since may well be on its way.
        SentSegment& skipped = mInFlight[index];
        if (!IsBefore(receipt.mSentAt, skipped.mSentAt.value_or(mNow))) ++skipped.mTimesSkipped;
    }
}

void Conversation::ForgetAcknowledged(uint32_t peerExpects) {
    // Segments leave from the front alone, which keeps a segment's index equal to its number minus
    // mOldestInFlight. peerExpects also covers those whose acknowledgements were lost.
    while (!mInFlight.empty() && (mInFlight.front().mIsAcknowledged || IsBefore(mOldestInFlight, peerExpects))) {
        mInFlight.pop_front();
        ++mOldestInFlight;
        mCongestionWindow = std::min<size_t>(mCongestionWindow + 1, mSendWindow);
    }
}

void Conversation::MeasureRoundTrip(uint32_t milliseconds) {
    const auto sample = static_cast<float>(std::min(milliseconds, KLongestTimeout));
    // The spread needs the old mean and so comes first. With mean 100, spread 50 and a sample of
    // 140, the spread becomes 47.5 and the mean 105.
    mRoundTripSpread =
        mRoundTrip ? std::lerp(mRoundTripSpread, std::abs(sample - *mRoundTrip), KSpreadGain) : sample / 2;
    mRoundTrip = std::lerp(mRoundTrip.value_or(sample), sample, KRoundTripGain);
}

size_t Conversation::ReceiveRoom() const {
    // The min prevents an underflow when the window has been set below the number of segments
    // already waiting.
    return mReceiveWindow - std::min<size_t>(mInOrder.size(), mReceiveWindow);
}

// ---- What leaves

void Conversation::Update(uint32_t now) {
    mNow = now;
    if (Check(now) != now) return;
    mLastFlush = now;

    for (const Receipt& receipt : std::exchange(mUnacknowledged, {})) {
        Write(RecordHeader(TRecord::EAcknowledgement, receipt.mNumber, receipt.mSentAt));
    }
    FillWindow();
    bool isAnyLost = false;
    uint32_t number = mOldestInFlight;
    for (SentSegment& sent : mInFlight) {
        // Read before TransmitIfDue sets mSentAt, so that a first transmission does not count as a
        // loss.
        const bool wasSent = sent.mSentAt.has_value();
        isAnyLost |= TransmitIfDue(sent, number++) && wasSent;
    }
    EmitDatagram();
    // Halved once per flush, however many segments were lost. It may reach 0, since FillWindow
    // still lets one segment through.
    if (isAnyLost) mCongestionWindow /= 2;
}

uint32_t Conversation::Check(uint32_t now) const {
    return mLastFlush && now - *mLastFlush < mInterval ? *mLastFlush + mInterval : now;
}

void Conversation::FillWindow() {
    size_t window = std::min<size_t>(mSendWindow, mPeerRoom);
    if (!mIsCongestionWindowOff) window = std::min(window, mCongestionWindow);
    // One segment always goes, and is repeated until a peer without room has some again.
    window = std::max<size_t>(window, 1);
    for (; !mUnsent.empty() && mInFlight.size() < window; mUnsent.pop_front()) {
        mInFlight.push_back({.mSegment = std::move(mUnsent.front()), .mTimeout = ResendTimeout()});
    }
}

bool Conversation::TransmitIfDue(SentSegment& sent, uint32_t number) {
    const bool hasTimedOut = sent.mSentAt && mNow - *sent.mSentAt >= sent.mTimeout;
    const bool isSkipped = mFastResend > 0 && sent.mTimesSkipped >= mFastResend;
    if (sent.mIsAcknowledged || (sent.mSentAt && !hasTimedOut && !isSkipped)) return false;

    // Only a time-out lengthens the wait, not a fast resend: 200 becomes 400, or 300 with
    // mNoDelay.
    if (hasTimedOut) sent.mTimeout = std::min(sent.mTimeout + sent.mTimeout / (mNoDelay ? 2 : 1), KLongestTimeout);
    sent.mSentAt = mNow;
    sent.mTimesSkipped = 0;

    const Segment& segment = sent.mSegment;
    std::string record = RecordHeader(segment.mEndsMessage ? TRecord::ELastSegment : TRecord::ESegment, number, mNow);
    AppendNumber(record, static_cast<uint16_t>(segment.mBytes.size()));
    Write(record + segment.mBytes);
    return true;
}

uint32_t Conversation::ResendTimeout() const {
    if (!mRoundTrip) return KFirstTimeout;
    // A mean of 105 and a spread of 47.5 give 105 + 190 = 295, as long as mInterval is no more
    // than 190.
    const float margin = std::max(static_cast<float>(mInterval), KSpreadsOfMargin * mRoundTripSpread);
    const uint32_t shortest = mNoDelay ? KShortestTimeoutWithoutDelay : KShortestTimeout;
    return std::clamp(static_cast<uint32_t>(*mRoundTrip + margin), shortest, KLongestTimeout);
}

void Conversation::Write(const std::string& record) {
    if (mDatagram.size() + record.size() > mMtu) EmitDatagram();
    // The header is written with the first record, so it tells the expected number and the room as
    // they are then.
    if (mDatagram.empty()) {
        AppendNumber(mDatagram, mId);
        AppendNumber(mDatagram, mExpected);
        AppendNumber(mDatagram, static_cast<uint16_t>(ReceiveRoom()));
    }
    mDatagram += record;
}

void Conversation::EmitDatagram() {
    if (!mDatagram.empty()) mOutput(std::exchange(mDatagram, {}));
}

}  // namespace Datagram
