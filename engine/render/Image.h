#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8& o) const = default;
};

// RGBA8 pixels, row-major, top row first, straight (not premultiplied) alpha.
class Image {
  public:
    Image() = default;
    // Negative sizes give an empty image.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Outside the image: get reads transparent black, set does nothing.
    Rgba8 get(int x, int y) const;
    void set(int x, int y, Rgba8 c);
    std::vector<uint8_t>& data() { return data_; }
    const std::vector<uint8_t>& data() const { return data_; }
    // A 64-bit digest of the size and pixels: two frames with one digest are taken to be the same, without a
    // copy of the last one kept to compare.
    uint64_t fingerprint() const;

    bool save_png(const std::string& path, std::string* error = nullptr) const;
    std::optional<std::string> encode_png() const;
    // Any format SDL_image reads; nullopt (and the reason in error) for damaged or unknown bytes.
    static std::optional<Image> decode_png(std::string_view bytes, std::string* error = nullptr);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> data_;
};

}  // namespace engine::render
