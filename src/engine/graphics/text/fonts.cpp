#include "engine/graphics/text/fonts.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/error.h"

namespace Engine::Fonts {
namespace {

constexpr const char* KRegularFile = "/usr/share/fonts/truetype/lato/Lato-Semibold.ttf";
constexpr const char* KBoldFile = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
constexpr const char* KFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Measures come in whole pixels, so they are taken from a very large size.
constexpr int KMeasuringSize = 1000;
// Sizes are set in whole points; at this resolution a point is a quarter of a pixel.
constexpr int KPointsPerPixel = 4;
constexpr unsigned KDotsPerInch = 72 / KPointsPerPixel;
constexpr char32_t KMissingGlyphBox = 0x25A1;

// The font library is one for all threads: its fonts are opened and closed one at a time, though each thread may draw
// with fonts of its own at once.
std::mutex sOpening;

struct FontCloser {
    void operator()(TTF_Font* font) const {
        const std::scoped_lock lock(sOpening);
        TTF_CloseFont(font);
    }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// A font file in memory. Read from the file, every glyph would cost a seek and a read.
class MappedFile {
public:
    explicit MappedFile(const char* file) {
        const int descriptor = open(file, O_RDONLY | O_CLOEXEC);
        struct stat status {};
        const bool hasBytes = descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size > 0;
        if (hasBytes)
            mBytes = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
        const int error = errno;
        if (descriptor >= 0) close(descriptor);
        if (!hasBytes || mBytes == MAP_FAILED)
            throw EngineError(fmt::format("cannot read the font {}: {}", file, std::strerror(error)));
        mSize = static_cast<size_t>(status.st_size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() { munmap(mBytes, mSize); }

    SDL_RWops* Read() const { return SDL_RWFromConstMem(mBytes, static_cast<int>(mSize)); }

private:
    void* mBytes = MAP_FAILED;
    size_t mSize = 0;
};

FontPtr OpenFont(const char* file, const MappedFile& bytes, int hinting) {
    const std::scoped_lock lock(sOpening);
    constexpr int KClosesStream = 1;
    FontPtr font(TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFontRW(bytes.Read(), KClosesStream, KMeasuringSize)
                                                  : nullptr);
    if (!font) throw EngineError(fmt::format("cannot open the font {}: {}", file, TTF_GetError()));
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

// One font file, open once for measuring and again for drawing, since drawing keeps changing its size. Drawing may go
// on on a few threads at once, each with a copy of its own: each copy costs memory, and glyphs are quick to make.
class Face {
public:
    // A copy for drawing, which no other thread uses until it goes.
    class Drawing {
    public:
        Drawing(const Face& face, FontPtr font) : mFace(face), mFont(std::move(font)) {}
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;
        ~Drawing() {
            const std::scoped_lock lock(mFace.mMutex);
            mFace.mIdle.push_back(std::move(mFont));
            mFace.mIdleOne.notify_one();
        }
        TTF_Font* Font() const { return mFont.get(); }

    private:
        const Face& mFace;
        FontPtr mFont;
    };

    explicit Face(const char* file) : mFile(file), mBytes(file), mMeasuring(OpenFont(file, mBytes, TTF_HINTING_NONE)) {}

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(mMeasuring.get(), code) != 0; }
    TTF_Font* Measuring() const { return mMeasuring.get(); }
    Drawing TakeDrawing() const {
        constexpr int KMostDrawing = 4;
        std::unique_lock lock(mMutex);
        if (mIdle.empty() && mDrawingCount < KMostDrawing) {
            ++mDrawingCount;
            lock.unlock();
            return {*this, OpenFont(mFile, mBytes, TTF_HINTING_LIGHT)};
        }
        mIdleOne.wait(lock, [this] { return !mIdle.empty(); });
        FontPtr font = std::move(mIdle.back());
        mIdle.pop_back();
        return {*this, std::move(font)};
    }

private:
    const char* mFile;
    MappedFile mBytes;  // Read by all its fonts for as long as they are open.
    FontPtr mMeasuring;
    mutable std::mutex mMutex;
    mutable std::condition_variable mIdleOne;
    mutable std::vector<FontPtr> mIdle;
    mutable int mDrawingCount = 0;
};

Face& OpenFace(const char* file) {
    static std::map<const char*, Face> sFaces;
    return sFaces.try_emplace(file, file).first->second;
}

// Where a character's shape comes from.
struct GlyphSource {
    const Face* face;
    char32_t code;
    float advance = 0;
};

GlyphSource FindSource(char32_t code, bool isBold) {
    Face& own = OpenFace(isBold ? KBoldFile : KRegularFile);
    Face& face = own.Has(code) ? own : OpenFace(KFallbackFile);
    GlyphSource source{&face, face.Has(code) ? code : KMissingGlyphBox};
    int advance = 0;
    TTF_GlyphMetrics32(face.Measuring(), source.code, nullptr, nullptr, nullptr, nullptr, &advance);
    source.advance = static_cast<float>(advance) / KMeasuringSize;
    return source;
}

uint64_t KeyOf(char32_t code, bool isBold) {
    return uint64_t{code} << 1 | uint64_t{isBold};
}

const GlyphSource& SourceOf(char32_t code, bool isBold) {
    static std::unordered_map<uint64_t, GlyphSource> sSources;
    const auto known = sSources.find(KeyOf(code, isBold));
    if (known != sSources.end()) return known->second;
    return sSources.emplace(KeyOf(code, isBold), FindSource(code, isBold)).first->second;
}

// `pen` is in the surface's pixels, y down.
GlyphBitmap CropToInk(const SDL_Surface& surface, glm::ivec2 pen) {
    const auto coverage = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift);
    };
    glm::ivec2 first(surface.w, surface.h);
    glm::ivec2 last(-1);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverage(x, y) == 0) continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), y};
        }
    }
    if (last.x < 0) return {};

    // A clear rim lets filtering soften the edge when the glyph is turned or scaled.
    first -= 1;
    last += 1;
    GlyphBitmap glyph{{last.x - first.x + 1, last.y - first.y + 1}, {first.x - pen.x, pen.y - last.y - 1}};
    glyph.bitmap.pixels = Pixels(Bitmap::KPixelBytes * glyph.bitmap.width * glyph.bitmap.height, UINT8_MAX);
    uint8_t* pixel = glyph.bitmap.pixels.data();
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x, pixel += Bitmap::KPixelBytes) {
            const bool isRim = x == first.x || x == last.x || y == first.y || y == last.y;
            pixel[Bitmap::KAlphaByte] = isRim ? 0 : coverage(x, y);
        }
    }
    return glyph;
}

}  // namespace

float Advance(char32_t code, bool isBold) {
    return SourceOf(code, isBold).advance;
}

float Kerning(char32_t left, char32_t right, bool isBold) {
    const Face* face = SourceOf(left, isBold).face;
    if (face != SourceOf(right, isBold).face || face != &OpenFace(isBold ? KBoldFile : KRegularFile)) return 0;

    static std::unordered_map<uint64_t, float> sPairs;
    const auto [pair, isNew] = sPairs.try_emplace(KeyOf(left, isBold) << 32 | right);
    if (isNew) {
        const int pixels = TTF_GetFontKerningSizeGlyphs32(face->Measuring(), left, right);
        pair->second = static_cast<float>(pixels) / KMeasuringSize;
    }
    return pair->second;
}

GlyphShape ShapeOf(char32_t code, bool isBold) {
    const GlyphSource& source = SourceOf(code, isBold);
    return {source.face, source.code};
}

GlyphBitmap Rasterise(const GlyphShape& shape, float pixelSize, int outline) {
    const GlyphSource source{static_cast<const Face*>(shape.face), shape.code};
    const Face::Drawing drawing = source.face->TakeDrawing();
    TTF_Font* font = drawing.Font();
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSizeDPI(font, static_cast<int>(std::lround(pixelSize * KPointsPerPixel)), KDotsPerInch, KDotsPerInch);

    // The surface is a line of text, grown by whatever reaches beyond the line, and then by the outline.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, source.code, &left, nullptr, nullptr, &top, nullptr);
    const glm::ivec2 pen = glm::ivec2(std::max(-left, 0), std::max(TTF_FontAscent(font), top)) + outline;

    // Without an outline the glyph that was loaded for its measures is drawn, rather than loaded again.
    if (outline != 0) TTF_SetFontOutline(font, outline);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, source.code, {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX});
    if (!surface) return {};  // It has no width.
    GlyphBitmap glyph = CropToInk(*surface, pen);
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace Engine::Fonts
