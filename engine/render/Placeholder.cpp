#include "engine/render/Placeholder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/render/Pictures.h"

namespace engine::render {

namespace {

// FNV-1a, then a final mix so that names differing in one letter land far apart on the colour wheel.
uint32_t name_hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

Color from_hsv(float hue_deg, float s, float v) {
    float c = v * s;
    float hp = hue_deg / 60.0f;
    float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    float m = v - c;
    return {r + m, g + m, b + m, 1};
}

// A few sizes only, so labels of shapes that grow or shrink reuse rendered text; small, as a child does not
// read them and they must not crowd the picture of a neighbour.
int label_size(float height) {
    constexpr int kSizes[] = {14, 12, 11, 10, 9};
    float want = height * 0.22f;
    for (int s : kSizes)
        if (s <= want) return s;
    return kSizes[std::size(kSizes) - 1];
}

constexpr float kMaxPictureSide = 240;
constexpr float kMinPictureSide = 6;
// Behind a button's own word the picture still shows what the button does, and the word stays readable.
constexpr float kBehindTextAlpha = 0.45f;

}  // namespace

Color placeholder_color(std::string_view sprite_name) {
    uint32_t h = name_hash(sprite_name);
    float hue = static_cast<float>(h % 360u);
    float sat = 0.55f + static_cast<float>((h >> 9) % 26u) / 100.0f;
    float val = 0.70f + static_cast<float>((h >> 17) % 21u) / 100.0f;
    return from_hsv(hue, sat, val);
}

std::string_view placeholder_label(std::string_view sprite_name) {
    size_t slash = sprite_name.find_last_of("/\\");
    if (slash != std::string_view::npos) sprite_name.remove_prefix(slash + 1);
    size_t dot = sprite_name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) sprite_name = sprite_name.substr(0, dot);
    return sprite_name;
}

float placeholder_picture_side(float shortest) {
    float side = std::min(shortest * 0.8f, kMaxPictureSide);
    return side < kMinPictureSide ? 0 : side;
}

void draw_placeholder_sprite(Painter& p, std::string_view sprite_name, const Quad& q, Color tint,
                             const PlaceholderOptions& o) {
    if (!(q.size.x > 0) || !(q.size.y > 0) || !std::isfinite(q.size.x) || !std::isfinite(q.size.y)) return;
    Color base = placeholder_color(sprite_name);
    Color fill = base * tint;
    Color rim = Color{base.r * 0.62f, base.g * 0.62f, base.b * 0.62f, 1} * tint;
    float shortest = std::min(q.size.x, q.size.y);
    float outline = shortest >= 8 ? std::clamp(shortest * 0.05f, 1.0f, 3.0f) : 0;
    p.fill_quad_outlined(q, fill, rim, outline, shortest * 0.2f, o.fill, o.fill_origin, o.fill_amount);
    if (!(o.fill_amount > 0)) return;

    std::shared_ptr<const PictureTable> current;
    const PictureTable* table = o.pictures;
    if (!table) table = (current = PictureTable::current()).get();
    std::optional<std::string> picture = table->find(sprite_name);
    if (picture && picture->empty()) return;
    if (picture && p.pictures().aspect(*picture) > 0) {
        bool whole = o.fill == FillMethod::None || o.fill_amount >= 1;
        // Inside the rim and clear of the round corners; a background-sized shape keeps a modest picture.
        float side = placeholder_picture_side(shortest);
        if (!whole || !(side > 0)) return;
        Quad pq = q;
        pq.size = {side, side};
        // The tint's brightness and alpha, not its hue: scenes colour placeholder shapes apart, and a
        // picture keeps its own colours (a nurse does not turn blue) while still dimming and fading.
        float bright = std::max({tint.r, tint.g, tint.b});
        float alpha = tint.a * (o.own_text ? kBehindTextAlpha : 1.0f);
        if (p.draw_picture(*picture, pq, {bright, bright, bright, alpha})) return;
    }

    if (o.own_text || q.size.x < 28 || q.size.y < 14) return;
    int size = label_size(q.size.y);
    std::string text = p.font().fit(placeholder_label(sprite_name), size,
                                    static_cast<int>(std::min(q.size.x * 0.86f, 1e6f)));
    if (text.empty()) return;
    float luma = 0.2126f * fill.r + 0.7152f * fill.g + 0.0722f * fill.b;
    Color ink = luma > 0.6f ? Color{0.08f, 0.08f, 0.1f, tint.a} : Color{1, 1, 1, tint.a};
    p.draw_text(text, q.center, static_cast<float>(size), ink, TextAlign::Center, std::nullopt,
                q.rotation_deg);
}

}  // namespace engine::render
