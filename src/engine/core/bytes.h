#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// Little-endian numbers in binary formats. Bytes are held in strings.
namespace Engine {

inline constexpr int KBitsPerByte = 8;

template <std::unsigned_integral Number>
void AppendNumber(std::string& bytes, Number number) {
    for (size_t index = 0; index < sizeof number; ++index) bytes += static_cast<char>(number >> index * KBitsPerByte);
}

// Reads from the front of bytes that may be cut short. Past their end it gives zeros and nothing, and has failed.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : mRest(bytes) {}

    std::string_view Take(size_t count) {
        mHasFailed |= count > mRest.size();
        if (mHasFailed) return {};
        const std::string_view taken = mRest.substr(0, count);
        mRest.remove_prefix(count);
        return taken;
    }

    template <std::unsigned_integral Number>
    Number TakeNumber() {
        uint64_t number = 0;
        int shift = 0;
        for (const unsigned char byte : Take(sizeof(Number))) {
            number |= uint64_t{byte} << shift;
            shift += KBitsPerByte;
        }
        return static_cast<Number>(number);
    }

    bool HasFailed() const { return mHasFailed; }
    bool HasMore() const { return !mHasFailed && !mRest.empty(); }

private:
    std::string_view mRest;
    bool mHasFailed = false;
};

}  // namespace Engine
