#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine {

namespace {

uint8_t to_byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A growing in-memory file for IMG_SavePNG_RW.
struct PngSink {
    std::string bytes;
    size_t pos = 0;

    static PngSink& of(SDL_RWops* rw) { return *static_cast<PngSink*>(rw->hidden.unknown.data1); }
    static Sint64 size(SDL_RWops* rw) { return static_cast<Sint64>(of(rw).bytes.size()); }
    static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
        PngSink& s = of(rw);
        Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.pos)
                                              : static_cast<Sint64>(s.bytes.size());
        Sint64 to = base + offset;
        if (to < 0) return -1;
        s.pos = static_cast<size_t>(to);
        return to;
    }
    static size_t read(SDL_RWops* rw, void* dst, size_t size, size_t n) {
        PngSink& s = of(rw);
        if (size == 0 || s.pos >= s.bytes.size()) return 0;
        size_t count = std::min(n, (s.bytes.size() - s.pos) / size);
        std::memcpy(dst, s.bytes.data() + s.pos, count * size);
        s.pos += count * size;
        return count;
    }
    static size_t write(SDL_RWops* rw, const void* src, size_t size, size_t n) {
        PngSink& s = of(rw);
        size_t len = size * n;
        if (s.bytes.size() < s.pos + len) s.bytes.resize(s.pos + len);
        std::memcpy(s.bytes.data() + s.pos, src, len);
        s.pos += len;
        return n;
    }
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
    SDL_RWops* open() {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->size = &PngSink::size;
        rw->seek = &PngSink::seek;
        rw->read = &PngSink::read;
        rw->write = &PngSink::write;
        rw->close = &PngSink::close;
        rw->hidden.unknown.data1 = this;
        return rw;
    }
};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : width_(std::clamp(width, 0, kMaxSize)),
      height_(std::clamp(height, 0, kMaxSize)),
      format_(format),
      mipmaps_(mipmaps),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {
    if (format_ == TextureFormat::RGB24)
        for (size_t i = 3; i < pixels_.size(); i += 4)
            pixels_[i] = 255;
}

std::shared_ptr<Texture2D> Texture2D::create(int width, int height, TextureFormat format, bool mipmaps) {
    return std::make_shared<Texture2D>(width, height, format, mipmaps);
}

std::shared_ptr<Texture2D> Texture2D::from_png(std::string_view bytes, bool readable, std::string* error) {
    auto t = std::make_shared<Texture2D>(0, 0);
    if (!t->load_image(bytes, error)) return nullptr;
    t->readable_ = readable;
    return t;
}

int Texture2D::wrap_index(int i, int n) const {
    if (n <= 0) return 0;
    switch (wrap_mode) {
        case TextureWrapMode::Clamp:
            return std::clamp(i, 0, n - 1);
        case TextureWrapMode::Mirror: {
            int period = 2 * n;
            int m = ((i % period) + period) % period;
            return m < n ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        default:
            return ((i % n) + n) % n;
    }
}

bool Texture2D::check_readable() const {
    if (readable_) return true;
    if (!unreadable_reported_) {
        unreadable_reported_ = true;
        log_error("Texture '" + name + "' is not readable: its pixels cannot be read or written from code");
    }
    return false;
}

Color Texture2D::get_pixel(int x, int y) const {
    if (!check_readable() || width_ == 0 || height_ == 0) return Color::clear();
    size_t i = (static_cast<size_t>(wrap_index(y, height_)) * width_ + wrap_index(x, width_)) * 4;
    return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

void Texture2D::set_pixel(int x, int y, const Color& c) {
    if (!check_readable() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    pixels_[i] = to_byte(c.r);
    pixels_[i + 1] = to_byte(c.g);
    pixels_[i + 2] = to_byte(c.b);
    pixels_[i + 3] = format_ == TextureFormat::RGB24 ? 255 : to_byte(c.a);
}

std::vector<Color> Texture2D::get_pixels() const {
    std::vector<Color> out;
    if (!check_readable()) return out;
    out.reserve(pixels_.size() / 4);
    for (size_t i = 0; i < pixels_.size(); i += 4)
        out.push_back(
            {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f});
    return out;
}

void Texture2D::set_pixels(const std::vector<Color>& colors) {
    if (!check_readable()) return;
    if (colors.size() * 4 != pixels_.size()) {
        log_error("Texture '" + name + "': set_pixels needs " + std::to_string(pixels_.size() / 4) +
                  " colours, got " + std::to_string(colors.size()));
        return;
    }
    for (size_t p = 0; p < colors.size(); ++p) {
        const Color& c = colors[p];
        pixels_[p * 4] = to_byte(c.r);
        pixels_[p * 4 + 1] = to_byte(c.g);
        pixels_[p * 4 + 2] = to_byte(c.b);
        pixels_[p * 4 + 3] = format_ == TextureFormat::RGB24 ? 255 : to_byte(c.a);
    }
}

Color Texture2D::sample(float u, float v) const {
    if (width_ == 0 || height_ == 0 || !std::isfinite(u) || !std::isfinite(v)) return Color::clear();
    int x = static_cast<int>(std::floor(u * width_));
    int y = static_cast<int>(std::floor(v * height_));
    size_t i = (static_cast<size_t>(wrap_index(y, height_)) * width_ + wrap_index(x, width_)) * 4;
    return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

bool Texture2D::set_rgba(int width, int height, std::vector<uint8_t> pixels) {
    if (width < 0 || height < 0 || width > kMaxSize || height > kMaxSize ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    if (format_ == TextureFormat::RGB24)
        for (size_t i = 3; i < pixels_.size(); i += 4)
            pixels_[i] = 255;
    return true;
}

bool Texture2D::load_image(std::string_view bytes, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (bytes.empty()) return fail("no image data");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(SDL_GetError());
    SurfacePtr loaded(IMG_Load_RW(rw, 1));
    if (!loaded) return fail(std::string("unreadable image: ") + IMG_GetError());
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return fail(SDL_GetError());
    if (rgba->w > kMaxSize || rgba->h > kMaxSize)
        return fail("image larger than " + std::to_string(kMaxSize) + " pixels");
    int w = rgba->w, h = rgba->h;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Image files store the top row first; textures keep the bottom row first.
    for (int row = 0; row < h; ++row)
        std::memcpy(px.data() + static_cast<size_t>(h - 1 - row) * w * 4,
                    src + static_cast<size_t>(row) * rgba->pitch, static_cast<size_t>(w) * 4);
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    width_ = w;
    height_ = h;
    pixels_ = std::move(px);
    if (format_ == TextureFormat::RGB24)
        for (size_t i = 3; i < pixels_.size(); i += 4)
            pixels_[i] = 255;
    apply();
    return true;
}

std::optional<std::string> Texture2D::encode_to_png() const {
    if (width_ == 0 || height_ == 0) return std::nullopt;
    bool rgb = format_ == TextureFormat::RGB24;
    int bpp = rgb ? 3 : 4;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, bpp * 8,
                                                      rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32));
    if (!surface) return std::nullopt;
    auto* dst = static_cast<uint8_t*>(surface->pixels);
    for (int row = 0; row < height_; ++row) {
        const uint8_t* src = pixels_.data() + static_cast<size_t>(height_ - 1 - row) * width_ * 4;
        uint8_t* out = dst + static_cast<size_t>(row) * surface->pitch;
        if (!rgb) {
            std::memcpy(out, src, static_cast<size_t>(width_) * 4);
            continue;
        }
        for (int x = 0; x < width_; ++x) {
            out[x * 3] = src[x * 4];
            out[x * 3 + 1] = src[x * 4 + 1];
            out[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    PngSink sink;
    SDL_RWops* rw = sink.open();
    if (!rw) return std::nullopt;
    int rc = IMG_SavePNG_RW(surface.get(), rw, 1);
    if (rc != 0) {
        log_error(std::string("PNG encoding failed: ") + IMG_GetError());
        return std::nullopt;
    }
    return std::move(sink.bytes);
}

}  // namespace engine
