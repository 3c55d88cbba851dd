/*
 * Takes the byte stream of a connection apart into payloads and puts it together again, so that a
 * mutation can work on whole messages. MutateStream gets the payloads from PayloadsOf, adds or
 * spoils one and frames them all anew, or leaves the bytes to libFuzzer.
 */
#include "fuzz/frames.h"

#include <random>

#include "fuzz/fuzzing.h"
#include "messages/wire.h"
#include "support/server/mangler.h"

namespace Fuzzing {

std::vector<std::string> PayloadsOf(std::string_view stream) {
    constexpr size_t KMaxPayloadSize = 64 * 1024;
    Messages::FrameReader reader(KMaxPayloadSize);
    std::vector<std::string> payloads;
    // Ten bytes arrive as three and seven, so a frame may lie across the cut and the reader has to
    // keep its first part.
    const size_t cut = stream.size() / 3;
    for (const std::string_view piece : {stream.substr(0, cut), stream.substr(cut)}) {
        reader.Append(piece);
        while (std::optional<std::string> payload = reader.Next()) payloads.push_back(std::move(*payload));
    }
    return payloads;
}

size_t MutateStream(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::mt19937 random(seed);
    if (random() % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    Support::Mangler mangler(seed);
    std::vector<std::string> payloads = PayloadsOf(AsBytes(data, size));
    if (payloads.empty() || random() % 4 == 0) {
        const auto message = Support::NewMessage(static_cast<Msg::MsgType>(random() % Msg::MsgType_ARRAYSIZE));
        mangler.Fill(*message);
        // The added one allows a place after the last payload, and avoids a remainder by zero when
        // there are none.
        payloads.insert(payloads.begin() + random() % (payloads.size() + 1), Messages::PackPayload(*message));
    } else {
        std::string& payload = payloads[random() % payloads.size()];
        const auto message = Support::NewMessage(Messages::PayloadType(payload).value_or(Msg::ThePing));
        if (message && Messages::ParsePayload(payload, *message)) {
            mangler.Spoil(*message);
            payload = Messages::PackPayload(*message);
        }
    }

    std::string changed;
    for (const std::string& payload : payloads) changed += Messages::PackFrame(payload);
    return Replace(data, size, maxSize, changed);
}

}  // namespace Fuzzing
