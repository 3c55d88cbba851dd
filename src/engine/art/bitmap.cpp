/*
 * Keeps pixel bytes together with whatever owns them, and copies columns between bitmaps.
 * Constructors from a size or a block end in the one that stores pointer, size and owner. Copies
 * fill a new block; moves hand the old one on.
 */
#include "engine/art/bitmap.h"

#include <cstring>
#include <utility>

namespace Engine {

namespace {

std::shared_ptr<uint8_t[]> Filled(size_t size, uint8_t value) {
    std::shared_ptr<uint8_t[]> bytes(new uint8_t[size]);
    std::memset(bytes.get(), value, size);
    return bytes;
}

}  // namespace

Pixels::Pixels(size_t size, uint8_t value) : Pixels(Filled(size, value), size) {}

Pixels::Pixels(const std::shared_ptr<uint8_t[]>& bytes, size_t size) : Pixels(bytes.get(), size, bytes) {}

Pixels::Pixels(uint8_t* bytes, size_t size, std::shared_ptr<const void> owner)
    : mOwner(std::move(owner)), mBytes(bytes), mSize(size) {}

Pixels::Pixels(const Pixels& other) : Pixels(other.mSize) {
    // An empty source may hold a null pointer, which memcpy must not get even for no bytes.
    if (other.mSize > 0) std::memcpy(mBytes, other.mBytes, other.mSize);
}

// The source is emptied, or it would still point at bytes it no longer keeps alive.
Pixels::Pixels(Pixels&& other) noexcept
    : mOwner(std::move(other.mOwner)),
      mBytes(std::exchange(other.mBytes, nullptr)),
      mSize(std::exchange(other.mSize, 0)) {}

Pixels& Pixels::operator=(const Pixels& other) {
    if (this != &other) *this = Pixels(other);
    return *this;
}

Pixels& Pixels::operator=(Pixels&& other) noexcept {
    mOwner = std::move(other.mOwner);
    mBytes = std::exchange(other.mBytes, nullptr);
    mSize = std::exchange(other.mSize, 0);
    return *this;
}

void CopyColumns(const Bitmap& from, int fromLeft, int columnCount, Bitmap& to, int toLeft) {
    const size_t rowBytes = Bitmap::KPixelBytes * columnCount;
    for (size_t y = 0; y < static_cast<size_t>(to.height); ++y) {
        // Each side steps by its own width: at width 10, row 3 and left 2 start at byte (30 + 2) *
        // 4 = 128.
        std::memcpy(&to.pixels[(y * to.width + toLeft) * Bitmap::KPixelBytes],
                    &from.pixels[(y * from.width + fromLeft) * Bitmap::KPixelBytes], rowBytes);
    }
}

}  // namespace Engine
