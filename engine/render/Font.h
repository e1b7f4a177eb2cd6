#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace engine::render {

enum class TextAlign { Left, Center, Right };

// What the renderer hands the font for a UI text of font_size canvas units whose rectangle, rect_width
// units wide, is drawn drawn_width pixels wide. Whatever measures a text on screen asks this too, so it
// sees the lines the screen shows.
struct TextRun {
    float scale = 1;  // pixels per canvas unit
    int size_px = 0;  // below 1: not drawn
    int wrap_px = 0;
};
TextRun text_run(int font_size, float rect_width, float drawn_width);

// Rendered text as coverage, one byte per pixel, row-major, top row first.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// A TrueType face found at run time, rendered through SDL_ttf. Fonts are kept per pixel size and rendered
// runs in an LRU, so a frame that repeats the last frame's texts renders nothing new.
// Without a usable font file it logs one warning and renders nothing.
class Font {
  public:
    // Font files to try, in order.
    explicit Font(std::vector<std::string> candidates);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The process-wide font over default_candidates().
    static Font& shared();
    // HOSPITAL_FONT, DejaVu Sans, DejaVu Sans Bold, and only if none of those exist any .ttf under
    // /usr/share/fonts.
    static std::vector<std::string> default_candidates();

    // The font setting: try this file first from now on (falling back to the candidates, with a warning).
    void use_file(std::string path);
    bool available();
    // The file in use; empty without a font.
    std::string path();

    // nullptr without a font, for empty text or a size below 1 px. Lines break at '\n' and, when
    // wrap_width > 0, at spaces to keep within wrap_width; align places the lines within the run.
    std::shared_ptr<const TextMask> render(std::string_view utf8, int size_px, int wrap_width = 0,
                                           TextAlign align = TextAlign::Left);
    // Width of one line in pixels; 0 without a font.
    int measure(std::string_view utf8, int size_px);
    // The text if it fits in max_width, else its longest prefix that fits followed by an ellipsis; "" if
    // not even the ellipsis fits.
    std::string fit(std::string_view utf8, int size_px, int max_width);

  private:
    struct State;
    std::unique_ptr<State> state_;
    std::mutex mutex_;
};

// Colour pictures (emoji) from a colour bitmap font through SDL_ttf. Such a font has one size of its own:
// each picture is rendered once at that size and scaled here, and the scaled sizes are kept in an LRU, so
// a frame that repeats the last frame's pictures renders and scales nothing.
// Without a usable font file it logs one warning and renders nothing (callers draw something else).
class PictureFont {
  public:
    explicit PictureFont(std::vector<std::string> candidates);
    ~PictureFont();
    PictureFont(const PictureFont&) = delete;
    PictureFont& operator=(const PictureFont&) = delete;

    // The process-wide picture font over default_candidates().
    static PictureFont& shared();
    // HOSPITAL_PICTURE_FONT, then Noto Color Emoji.
    static std::vector<std::string> default_candidates();

    bool available();
    // The file in use; empty without a font.
    std::string path();
    // Whether the font has a glyph for every code point of the text (joiners and variation selectors aside).
    bool provides(std::string_view utf8);
    // Width over height of the picture; 0 when there is none.
    float aspect(std::string_view utf8);
    // The picture with its longer side size_px (at most 1024), straight alpha; nullptr without the font, for
    // text the font does not provide, or a size below 1 px.
    std::shared_ptr<const Image> render(std::string_view utf8, int size_px);

  private:
    struct State;
    std::unique_ptr<State> state_;
    std::mutex mutex_;
};

}  // namespace engine::render
