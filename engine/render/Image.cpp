/*
 * Holds RGBA pixels in memory, digests them, and moves them to and from encoded images through SDL
 * surfaces. Both PNG writers go through wrap, which lends the pixel vector to a surface without
 * copying; encode_png then has SDL_image write into a MemoryStream instead of a file. decode_png
 * runs the other way: bytes, loaded surface, RGBA32 surface, then a copy into a tightly packed
 * Image. Surfaces are held by SurfacePtr, so early returns free them.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace engine::render {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Borrows the pixels; IMG_SavePNG only reads them.
SurfacePtr wrap(const Image& image, std::string* error) {
    if (image.width() <= 0 || image.height() <= 0) {
        if (error) *error = "image is empty";
        return nullptr;
    }
    // The surface points into the image's own vector, so the image must outlive it and the vector
    // must not be resized meanwhile.
    auto* pixels = const_cast<uint8_t*>(image.data().data());
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width(), image.height(), 32,
                                                    image.width() * 4, SDL_PIXELFORMAT_RGBA32));
    if (!s && error) *error = SDL_GetError();
    return s;
}

// A growable in-memory SDL stream, so PNGs can be encoded without a file.
struct MemoryStream {
    std::string bytes;
    size_t pos = 0;

    static MemoryStream& of(SDL_RWops* rw) { return *static_cast<MemoryStream*>(rw->hidden.unknown.data1); }

    static Sint64 size(SDL_RWops* rw) { return static_cast<Sint64>(of(rw).bytes.size()); }
    static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
        MemoryStream& m = of(rw);
        Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.pos)
                                              : static_cast<Sint64>(m.bytes.size());
        Sint64 to = base + offset;
        // A target past the end is accepted: a read there returns 0, and a write fills the gap
        // with zero bytes.
        if (to < 0) return -1;
        m.pos = static_cast<size_t>(to);
        return to;
    }
    static size_t read(SDL_RWops* rw, void* dst, size_t size, size_t n) {
        MemoryStream& m = of(rw);
        if (size == 0 || m.pos >= m.bytes.size()) return 0;
        // Whole items only, and the result counts items, not bytes: with 10 bytes left and size 4,
        // count is 2 and 8 bytes are copied.
        size_t count = std::min(n, (m.bytes.size() - m.pos) / size);
        std::memcpy(dst, m.bytes.data() + m.pos, count * size);
        m.pos += count * size;
        return count;
    }
    static size_t write(SDL_RWops* rw, const void* src, size_t size, size_t n) {
        MemoryStream& m = of(rw);
        size_t len = size * n;
        // Grows but never shrinks, so overwriting earlier bytes keeps the tail: with 10 bytes and
        // pos 4, writing 3 leaves 10, writing 8 makes 12.
        if (m.bytes.size() < m.pos + len) m.bytes.resize(m.pos + len);
        std::memcpy(m.bytes.data() + m.pos, src, len);
        m.pos += len;
        return n;
    }
    // Frees the SDL handle alone; bytes belongs to the MemoryStream and can still be taken
    // afterwards.
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }

    // The handle keeps a pointer to this object, which must stay in place until the handle is
    // closed.
    SDL_RWops* open() {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->size = size;
        rw->seek = seek;
        rw->read = read;
        rw->write = write;
        rw->close = close;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = this;
        return rw;
    }
};

}  // namespace

// data_ is sized from width_ and height_, so they must stay declared before it. The casts come
// before the multiplication to keep it out of int range limits.
Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      data_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

// Takes 32-byte blocks into the lanes, then leftover 8-byte words and single bytes into h, and
// folds the lanes in last. A 3x3 image has 36 bytes: one block, no spare word, four single bytes.
uint64_t Image::fingerprint() const {
    // Four lanes, so the multiplications overlap: a frame is digested in a fraction of drawing it.
    constexpr uint64_t kMul = 0xff51afd7ed558ccdull;
    uint64_t lane[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                        0x27D4EB2F165667C5ull};
    const uint8_t* p = data_.data();
    size_t words = data_.size() / 8, i = 0;
    for (; i + 4 <= words; i += 4)
        for (size_t k = 0; k < 4; ++k) {
            uint64_t w;
            std::memcpy(&w, p + (i + k) * 8, 8);
            lane[k] = (lane[k] ^ w) * kMul;
            // Multiplication carries changes only towards higher bits; the shift brings them back
            // down.
            lane[k] ^= lane[k] >> 29;
        }
    // Seeding with the size tells a 2x8 image from a 4x4 one with the same bytes: each later step
    // is reversible in h, so different seeds cannot merge.
    uint64_t h = (static_cast<uint64_t>(width_) << 32) ^ static_cast<uint64_t>(height_);
    for (; i < words; ++i) {
        uint64_t w;
        std::memcpy(&w, p + i * 8, 8);
        h = (h ^ w) * kMul;
    }
    for (size_t b = words * 8; b < data_.size(); ++b)
        h = (h ^ p[b]) * kMul;
    for (uint64_t l : lane) {
        h = (h ^ l) * kMul;
        h ^= h >> 31;
    }
    return h;
}

Rgba8 Image::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Four bytes a pixel: at width 10, x 3, y 2 the offset is (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &data_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &data_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

bool Image::save_png(const std::string& path, std::string* error) const {
    SurfacePtr s = wrap(*this, error);
    if (!s) return false;
    if (IMG_SavePNG(s.get(), path.c_str()) != 0) {
        if (error) *error = "cannot write " + path + ": " + SDL_GetError();
        return false;
    }
    return true;
}

std::optional<std::string> Image::encode_png() const {
    SurfacePtr s = wrap(*this, nullptr);
    if (!s) return std::nullopt;
    MemoryStream out;
    SDL_RWops* rw = out.open();
    if (!rw) return std::nullopt;
    // The 1 makes SDL_image close rw whether or not saving succeeds, so it must not be closed
    // again here.
    if (IMG_SavePNG_RW(s.get(), rw, 1) != 0) return std::nullopt;
    return std::move(out.bytes);
}

std::optional<Image> Image::decode_png(std::string_view bytes, std::string* error) {
    // SDL takes the length as an int, so a larger size must be refused before the cast below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        if (error) *error = "image data too large";
        return std::nullopt;
    }
    // The stream reads the caller's bytes in place; they need to stay valid until loading ends.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    SurfacePtr loaded(IMG_Load_RW(rw, 1));
    if (!loaded) {
        if (error) *error = std::string("cannot decode image: ") + IMG_GetError();
        return std::nullopt;
    }
    // Files may load as palette, RGB or other layouts; converting gives the r, g, b, a byte order
    // that Image stores.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Row by row, because a surface's pitch may include padding while Image rows are exactly width
    // * 4 bytes.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.data_[static_cast<size_t>(y) * rgba->w * 4],
                    src + static_cast<size_t>(y) * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace engine::render
