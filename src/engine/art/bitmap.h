#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Engine {

// The bytes of a bitmap. Those that another library made, such as a surface's, are taken over rather than copied, so
// that a large picture is never held twice.
class Pixels {
public:
    Pixels() = default;
    explicit Pixels(size_t size, uint8_t value = 0);
    // The bytes stay with their owner, which goes when the pixels do.
    Pixels(uint8_t* bytes, size_t size, std::shared_ptr<const void> owner);
    Pixels(const Pixels& other);
    Pixels(Pixels&& other) noexcept;
    Pixels& operator=(const Pixels& other);
    Pixels& operator=(Pixels&& other) noexcept;
    ~Pixels() = default;

    uint8_t* data() { return mBytes; }
    const uint8_t* data() const { return mBytes; }
    size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    uint8_t& operator[](size_t index) { return mBytes[index]; }
    const uint8_t& operator[](size_t index) const { return mBytes[index]; }
    uint8_t* begin() { return mBytes; }
    uint8_t* end() { return mBytes + mSize; }
    const uint8_t* begin() const { return mBytes; }
    const uint8_t* end() const { return mBytes + mSize; }

private:
    Pixels(const std::shared_ptr<uint8_t[]>& bytes, size_t size);

    std::shared_ptr<const void> mOwner;
    uint8_t* mBytes = nullptr;
    size_t mSize = 0;
};

// Pixels in rows from the top, four bytes each in the order red, green, blue, alpha (not premultiplied).
struct Bitmap {
    static constexpr size_t KPixelBytes = 4;
    static constexpr size_t KAlphaByte = 3;

    static constexpr int64_t BytesOf(int64_t width, int64_t height) {
        return width * height * static_cast<int64_t>(KPixelBytes);
    }

    int width = 0;
    int height = 0;
    Pixels pixels;
};

// Copies columns of one bitmap to columns of another of the same height, from `left` on each; all must lie inside.
void CopyColumns(const Bitmap& from, int fromLeft, int columnCount, Bitmap& to, int toLeft);

}  // namespace Engine
