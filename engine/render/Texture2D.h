#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };
// RGB24 keeps no alpha: every pixel reads opaque.
enum class TextureFormat { RGBA32, ARGB32, RGB24 };

// A picture held on the CPU, for pixel access from game code and for the painter.
// Coordinates are y up: (0, 0) is the lower left pixel and pixel (x, y) sits at index x + y × width.
class Texture2D {
  public:
    static constexpr int kMaxSize = 8192;

    // Sizes are clamped to 0..kMaxSize; every pixel starts transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
    static std::shared_ptr<Texture2D> create(int width, int height,
                                             TextureFormat format = TextureFormat::RGBA32,
                                             bool mipmaps = false);
    // A picture from PNG bytes (or any format SDL_image reads); null, with the reason in `error`, for bad
    // bytes.
    static std::shared_ptr<Texture2D> from_png(std::string_view bytes, bool readable = true,
                                               std::string* error = nullptr);

    std::string name;
    TextureWrapMode wrap_mode = TextureWrapMode::Repeat;
    FilterMode filter_mode = FilterMode::Bilinear;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool mipmaps() const { return mipmaps_; }
    // Pictures loaded for display only refuse pixel access from code (an error in the log, transparent
    // reads).
    bool is_readable() const { return readable_; }
    void set_readable(bool readable) { readable_ = readable; }

    // Outside the picture the coordinates wrap or clamp by wrap_mode.
    Color get_pixel(int x, int y) const;
    // Outside the picture nothing happens. Channels are clamped to 0..1.
    void set_pixel(int x, int y, const Color& c);
    // Row by row from the bottom, width × height entries.
    std::vector<Color> get_pixels() const;
    // Needs exactly width × height colours; otherwise logs an error and changes nothing.
    void set_pixels(const std::vector<Color>& colors);
    // Nearest pixel at texture coordinates (0..1 across the picture, y up), wrapped by wrap_mode.
    Color sample(float u, float v) const;

    // Publishes the pixel changes to the painter.
    void apply() { ++revision_; }
    uint64_t revision() const { return revision_; }

    // Replaces size and pixels from PNG bytes; false (picture unchanged) for bad bytes.
    bool load_image(std::string_view bytes, std::string* error = nullptr);
    // PNG bytes of the picture; nullopt when encoding fails or the picture is empty.
    std::optional<std::string> encode_to_png() const;

    // RGBA8, bottom row first (the painter's and the app's way in).
    const std::vector<uint8_t>& rgba() const { return pixels_; }
    // Replaces the picture with raw RGBA8 rows, bottom row first; false when the buffer does not fit the
    // size.
    bool set_rgba(int width, int height, std::vector<uint8_t> pixels);

  private:
    int wrap_index(int i, int n) const;
    bool check_readable() const;

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipmaps_ = false;
    bool readable_ = true;
    mutable bool unreadable_reported_ = false;
    uint64_t revision_ = 1;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
