/*
 * Keeps a picture as RGBA8 bytes, bottom row first, and converts between those bytes, float
 * colours and PNG data. The pixel getters and setters refuse to work on a texture marked
 * unreadable, while sampling, raw replacement, loading and encoding ignore that mark. Whichever
 * way pixels come in, RGB24 textures have their alpha forced to 255. Edits do not raise the
 * revision by themselves: callers finish with apply(), except after load_image, which calls it
 * itself.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/render/Image.h"

namespace engine {

namespace {

// std::lround of the scaled channel without the library call, which was most of an erased texture's frame:
// the float plus a half is exact in double, so truncating it rounds halves away from zero as lround does.
uint8_t to_byte(float v) {
    float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    if (!(x >= 0)) return 0;  // NaN, as lround's result came to
    // For example 0.5 scales to 127.5 and becomes 128.
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(x) + 0.5));
}

// The channel values of every byte, byte / 255 as computed one by one.
const std::array<float, 256>& channel_values() {
    // Built once, on first use. Whole-picture reads then look channels up instead of dividing four
    // times per pixel.
    static const std::array<float, 256> values = [] {
        std::array<float, 256> out{};
        for (int i = 0; i < 256; ++i)
            out[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
        return out;
    }();
    return values;
}

}  // namespace

// The buffer is sized from the clamped width_ and height_, so pixels_ must stay declared after
// both in the class.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : width_(std::clamp(width, 0, kMaxSize)),
      height_(std::clamp(height, 0, kMaxSize)),
      format_(format),
      mipmaps_(mipmaps),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {
    // The buffer starts as zeros, so without this an RGB24 texture would read as transparent; it
    // starts opaque black instead.
    if (format_ == TextureFormat::RGB24)
        for (size_t i = 3; i < pixels_.size(); i += 4)
            pixels_[i] = 255;
}

std::shared_ptr<Texture2D> Texture2D::create(int width, int height, TextureFormat format, bool mipmaps) {
    return std::make_shared<Texture2D>(width, height, format, mipmaps);
}

std::shared_ptr<Texture2D> Texture2D::from_png(std::string_view bytes, bool readable, std::string* error) {
    // Starts as an empty RGBA32 texture, so the alpha of the decoded image is kept.
    auto t = std::make_shared<Texture2D>(0, 0);
    if (!t->load_image(bytes, error)) return nullptr;
    t->readable_ = readable;
    return t;
}

// Maps any index to 0..n-1 by wrap_mode. An n of zero or less gives 0, which is no valid pixel, so
// callers rule out empty pictures first.
int Texture2D::wrap_index(int i, int n) const {
    if (n <= 0) return 0;
    switch (wrap_mode) {
        case TextureWrapMode::Clamp:
            return std::clamp(i, 0, n - 1);
        case TextureWrapMode::Mirror: {
            int period = 2 * n;
            // The remainder of a negative number is negative in C++, so the period is added and
            // the remainder taken again. With n = 4 the period is 8: index 4 gives 3, 5 gives 2,
            // and -1 becomes 7 and gives 0.
            int m = ((i % period) + period) % period;
            return m < n ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        default:
            // With n = 4, index -1 gives 3 and index 4 gives 0.
            return ((i % n) + n) % n;
    }
}

bool Texture2D::check_readable() const {
    if (readable_) return true;
    // Reported once per texture, so a loop over pixels does not flood the log. Changing the
    // readable flag later does not rearm the message.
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
    // Writes do not wrap as reads do: an index outside the picture is dropped whatever wrap_mode
    // says.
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
    const auto& value = channel_values();
    out.resize(pixels_.size() / 4);
    for (size_t p = 0, i = 0; p < out.size(); ++p, i += 4)
        out[p] = {value[pixels_[i]], value[pixels_[i + 1]], value[pixels_[i + 2]], value[pixels_[i + 3]]};
    return out;
}

void Texture2D::set_pixels(const std::vector<Color>& colors) {
    if (!check_readable()) return;
    // Checked before the first write, so a list of the wrong length never leaves the picture half
    // changed.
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
    // Converting NaN or infinity to int is undefined, so such coordinates return clear before the
    // casts below.
    if (width_ == 0 || height_ == 0 || !std::isfinite(u) || !std::isfinite(v)) return Color::clear();
    // Floor, not truncation, keeps coordinates just below zero out of pixel 0. At width 4, u =
    // -0.1 gives -1, which Repeat turns into 3; u = 1 gives 4, which becomes 0 under Repeat and 3
    // under Clamp.
    int x = static_cast<int>(std::floor(u * width_));
    int y = static_cast<int>(std::floor(v * height_));
    size_t i = (static_cast<size_t>(wrap_index(y, height_)) * width_ + wrap_index(x, width_)) * 4;
    return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

bool Texture2D::set_rgba(int width, int height, std::vector<uint8_t> pixels) {
    // Negative sizes are ruled out before the casts, which would turn them into huge unsigned
    // values.
    if (width < 0 || height < 0 || width > kMaxSize || height > kMaxSize ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    // The revision stays as it was; the caller publishes the new picture with apply().
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    if (format_ == TextureFormat::RGB24)
        for (size_t i = 3; i < pixels_.size(); i += 4)
            pixels_[i] = 255;
    return true;
}

bool Texture2D::load_image(std::string_view bytes, std::string* error) {
    // The reason is written only when the caller passed somewhere to put it.
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (bytes.empty()) return fail("no image data");
    std::string why;
    auto image = render::Image::decode_png(bytes, &why);
    if (!image) return fail("unreadable image: " + why);
    if (image->width() > kMaxSize || image->height() > kMaxSize)
        return fail("image larger than " + std::to_string(kMaxSize) + " pixels");
    int w = image->width(), h = image->height();
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    // Image files store the top row first; textures keep the bottom row first.
    for (int row = 0; row < h; ++row)
        std::memcpy(px.data() + static_cast<size_t>(h - 1 - row) * w * 4,
                    image->data().data() + static_cast<size_t>(row) * w * 4, static_cast<size_t>(w) * 4);
    // Members change only from here on, after the checks and the row copy, so a rejected image
    // leaves the old picture whole.
    width_ = w;
    height_ = h;
    pixels_ = std::move(px);
    if (format_ == TextureFormat::RGB24)
        for (size_t i = 3; i < pixels_.size(); i += 4)
            pixels_[i] = 255;
    // Raises the revision, so the new picture is published without a further call.
    apply();
    return true;
}

std::optional<std::string> Texture2D::encode_to_png() const {
    if (width_ == 0 || height_ == 0) return std::nullopt;
    render::Image image(width_, height_);
    // Undoes the row flip of load_image: in a picture 3 high, image row 0 comes from texture row
    // 2.
    for (int row = 0; row < height_; ++row)
        std::memcpy(image.data().data() + static_cast<size_t>(row) * width_ * 4,
                    pixels_.data() + static_cast<size_t>(height_ - 1 - row) * width_ * 4,
                    static_cast<size_t>(width_) * 4);
    auto bytes = image.encode_png();
    if (!bytes) log_error("PNG encoding failed");
    return bytes;
}

}  // namespace engine
