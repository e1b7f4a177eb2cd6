/*
 * Draws UTF-8 text as coverage masks and emoji as scaled colour images through SDL_ttf, looking
 * for a font file the first time one is needed. Public methods clamp their input, take the
 * object's mutex and look in a cache before they open a size, render or scale. The text side reads
 * the whole font file into memory and opens it once per pixel size, while the picture side opens
 * its file at one fixed size, trims the result and resamples it. The State structs hold the open
 * fonts and caches and do no locking themselves, so their methods must run under the owner's
 * mutex. Failed renders are cached as null, so a text that cannot be drawn is not tried again
 * while its entry lasts.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <optional>
#include <unordered_map>

#include "engine/Log.h"

namespace engine::render {

namespace {

// Text methods clamp larger sizes to this before building a cache key, so 600 px and 512 px share
// one entry.
constexpr int kMaxSize = 512;
constexpr size_t kMaskCacheSize = 512;
// A window full of text is under a megabyte of masks; a long session meets thousands of texts (timers,
// scores), which a count alone would keep up to hundreds of megabytes' worth of.
constexpr size_t kMaskCacheBytes = 2u << 20;
constexpr size_t kFitCacheSize = 1024;
// Each open size keeps its own glyph cache; canvases scaled to the window ask for many sizes over a session.
constexpr size_t kOpenSizes = 12;
constexpr int kPictureFontSize = 109;  // the one size of Noto Color Emoji's bitmaps
// A square picture of this size takes 1024 * 1024 * 4 bytes, exactly the whole of
// kPictureCacheBytes.
constexpr int kMaxPictureSize = 1024;
// A busy screen's pictures fit several times over; the hundreds a session meets need not.
constexpr size_t kPictureCacheBytes = 4u << 20;
// Pictures at the font's own size are only the source of a scaled one not yet made (their shapes are kept
// apart, as numbers): a scene shows a few dozen, a session that visits every hospital some hundreds.
constexpr size_t kNativePictureBytes = 1u << 20;
constexpr size_t kAspects = 4096;
constexpr const char* kEllipsis = "\xE2\x80\xA6";

// Least recently used entries go past `capacity` entries or past `budget` bytes (the sizes given to put);
// the newest entry always stays.
template <class V>
class Lru {
  public:
    // Without a budget the count alone limits the cache, and put may then leave out the byte
    // sizes.
    explicit Lru(size_t capacity, size_t budget = SIZE_MAX) : capacity_(capacity), budget_(budget) {}

    // A hit moves to the front. Splicing relinks the list node without moving it, so the iterators
    // in index_ stay valid. The returned pointer leads into the cache and lasts until that entry
    // is evicted, replaced or cleared, so copy the value before the next put.
    V* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->value;
    }
    void put(const std::string& key, V value, size_t bytes = 0) {
        // An old entry under the same key goes first, taking its bytes with it, or its size would
        // be counted twice and its node would stay in the list with no index entry.
        if (auto it = index_.find(key); it != index_.end()) {
            bytes_ -= it->second->bytes;
            items_.erase(it->second);
            index_.erase(it);
        }
        items_.push_front({key, std::move(value), bytes});
        index_[key] = items_.begin();
        bytes_ += bytes;
        // Stopping at one entry lets a value larger than the whole budget stay: a 3 MB mask under
        // a 2 MB budget pushes out the rest, then goes itself at the next put of another key.
        while (items_.size() > 1 && (items_.size() > capacity_ || bytes_ > budget_)) {
            bytes_ -= items_.back().bytes;
            // The key is read from the list node, so the index entry has to go before the node
            // does.
            index_.erase(items_.back().key);
            items_.pop_back();
        }
    }
    void clear() {
        items_.clear();
        index_.clear();
        bytes_ = 0;
    }
    size_t size() const { return items_.size(); }
    size_t bytes() const { return bytes_; }

  private:
    struct Item {
        std::string key;
        V value;
        size_t bytes;
    };
    size_t capacity_;
    size_t budget_;
    size_t bytes_ = 0;
    std::list<Item> items_;
    std::unordered_map<std::string, typename std::list<Item>::iterator> index_;
};

bool ttf_ready() {
    // The static runs its initialiser once per process, so a failed start is remembered and logged
    // a single time. TTF_WasInit accepts a library that was started elsewhere.
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        log_warning(std::string("text is not drawn: SDL_ttf failed to start: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

std::optional<std::vector<uint8_t>> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file counts as unreadable, so the caller moves on to its next candidate.
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

std::string key_of(std::string_view text, int size, int wrap, TextAlign align) {
    // The numbers come first and the text last, so a '/' inside the text cannot make two keys
    // alike. "Hi" centred at size 16 with wrap 200 gives "16/200/1/Hi".
    std::string key = std::to_string(size) + '/' + std::to_string(wrap) + '/' +
                      std::to_string(static_cast<int>(align)) + '/';
    key += text;
    return key;
}

int wrapped_align(TextAlign a) {
    switch (a) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    // Reached by a value outside the enum, which falls back to the left.
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<uint32_t> code_points(std::string_view s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow: 0xE2 >> 4 is 14, so two. A stray
        // continuation byte (0x80 to 0xBF) matches no pattern and gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // i + extra is the index of the sequence's last byte. Checking it here keeps the loop
        // below from reading past the end of the text.
        bool cut_short = extra > 0 && i + extra >= s.size();
        if (extra < 0 || cut_short) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For E2 80 A6 it is 0x3F >> 2 = 0x0F,
        // which leaves 2; shifting in 0x00 and then 0x26 gives U+2026.
        uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            ok = ok && (c & 0xC0) == 0x80;
            cp = cp << 6 | (c & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // A broken sequence is passed one byte at a time, so a good character right after the bad
        // lead byte is still read.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

// Joiners and presentation selectors shape a sequence but have no glyph of their own.
bool shaping_only(uint32_t cp) {
    // PictureFont's provides check passes over these, so a font without glyphs for them can still
    // offer a joined emoji.
    return cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F;
}

// Weights of the source pixels behind each of n output pixels along one axis: an area average when
// shrinking, linear between the two nearest when growing.
struct Taps {
    // Output pixel i reads count[i] source pixels starting at first[i]; its weights add up to 1,
    // so flat areas keep their value.
    std::vector<int> first, count;
    std::vector<float> weight;  // count[i] weights from offset[i]
    std::vector<size_t> offset;
};

Taps taps(int src, int n) {
    Taps t;
    // Source pixels per output pixel; 1 or more means shrinking or the same size.
    double scale = static_cast<double>(src) / n;
    for (int i = 0; i < n; ++i) {
        t.offset.push_back(t.weight.size());
        if (scale >= 1) {
            // Output pixel i covers the source span lo..hi, and each source pixel weighs as much
            // as it overlaps that span. From 5 pixels to 2 the scale is 2.5: the first output
            // takes pixels 0, 1 and 2 with weights 0.4, 0.4 and 0.2.
            double lo = i * scale, hi = (i + 1) * scale;
            int a = static_cast<int>(std::floor(lo)), b = std::min(src, static_cast<int>(std::ceil(hi)));
            t.first.push_back(a);
            t.count.push_back(b - a);
            for (int k = a; k < b; ++k)
                t.weight.push_back(
                    static_cast<float>((std::min<double>(hi, k + 1) - std::max<double>(lo, k)) / scale));
        } else {
            // Maps the centre of the output pixel to source coordinates, clamped so the borders
            // repeat the edge pixel. From 2 pixels to 4, output 1 lands on 0.25 and mixes pixels 0
            // and 1 by 0.75 and 0.25.
            double c = std::clamp((i + 0.5) * scale - 0.5, 0.0, src - 1.0);
            int a = static_cast<int>(std::floor(c));
            int b = std::min(a + 1, src - 1);
            float f = static_cast<float>(c - a);
            t.first.push_back(a);
            t.count.push_back(b - a + 1);
            // At the last source pixel there is no right neighbour, so that pixel takes the full
            // weight.
            if (b == a)
                t.weight.push_back(1);
            else
                t.weight.insert(t.weight.end(), {1 - f, f});
        }
    }
    return t;
}

// Scaled in premultiplied alpha, so transparent texels lend no colour to the edge.
Image resample(const Image& src, int w, int h) {
    // Works in two passes, first across each source row and then down the columns, so the cost per
    // pixel grows with the sum of the two tap counts and not with their product.
    int sw = src.width(), sh = src.height();
    std::vector<float> pre(static_cast<size_t>(sw) * sh * 4);
    const uint8_t* in = src.data().data();
    for (size_t i = 0; i < pre.size(); i += 4) {
        float a = in[i + 3] / 255.0f;
        // Colour stays on the 0..255 scale times alpha while alpha itself is 0..1, so the later
        // division by alpha gives byte values directly.
        pre[i] = in[i] * a, pre[i + 1] = in[i + 1] * a, pre[i + 2] = in[i + 2] * a, pre[i + 3] = a;
    }
    Taps tx = taps(sw, w), ty = taps(sh, h);
    // Already at the output width but still at the source height. It starts at zero because the
    // taps add into it.
    std::vector<float> rows(static_cast<size_t>(w) * sh * 4, 0);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < w; ++x) {
            float* o = &rows[(static_cast<size_t>(y) * w + x) * 4];
            for (int k = 0; k < tx.count[x]; ++k) {
                const float* p = &pre[(static_cast<size_t>(y) * sw + tx.first[x] + k) * 4];
                float wk = tx.weight[tx.offset[x] + k];
                for (int c = 0; c < 4; ++c)
                    o[c] += p[c] * wk;
            }
        }
    Image out(w, h);
    uint8_t* px = out.data().data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < ty.count[y]; ++k) {
                const float* p = &rows[(static_cast<size_t>(ty.first[y] + k) * w + x) * 4];
                float wk = ty.weight[ty.offset[y] + k];
                for (int c = 0; c < 4; ++c)
                    acc[c] += p[c] * wk;
            }
            uint8_t* o = px + (static_cast<size_t>(y) * w + x) * 4;
            float a = std::clamp(acc[3], 0.0f, 1.0f);
            // Undoes the premultiplication. An opaque 200 averaged with a clear pixel gives 100 at
            // alpha 0.5, which comes back as colour 200 and alpha 128. At zero alpha there is
            // nothing to divide by, so the pixel becomes clear black.
            for (int c = 0; c < 3; ++c)
                o[c] = a > 0 ? static_cast<uint8_t>(std::clamp(acc[c] / a, 0.0f, 255.0f) + 0.5f) : 0;
            o[3] = static_cast<uint8_t>(a * 255 + 0.5f);
        }
    return out;
}

// A rendered surface as an image cut to its visible pixels (the glyph's side bearings are empty).
std::shared_ptr<Image> visible_part(SDL_Surface* s) {
    // Uses the surface itself when it already has the wanted layout, else a converted copy. The
    // copy is freed below and the caller keeps ownership of s.
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    SDL_LockSurface(argb);
    // Steps rows by pitch, which may be larger than width * 4. The pixel is read as one 32-bit
    // value, so alpha is the top byte on either byte order.
    auto at = [&](int x, int y) {
        Uint32 px;
        std::memcpy(
            &px,
            reinterpret_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch + x * 4, 4);
        return px;
    };
    // The box starts inside out: the first visible pixel sets all four sides, and if there is none
    // x1 stays below x0 and the result is null.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (at(x, y) >> 24) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    std::shared_ptr<Image> out;
    if (x1 >= x0) {
        out = std::make_shared<Image>(x1 - x0 + 1, y1 - y0 + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Uint32 px = at(x, y);
                out->set(x - x0, y - y0,
                         {static_cast<uint8_t>(px >> 16), static_cast<uint8_t>(px >> 8),
                          static_cast<uint8_t>(px), static_cast<uint8_t>(px >> 24)});
            }
    }
    SDL_UnlockSurface(argb);
    if (argb != s) SDL_FreeSurface(argb);
    return out;
}

}  // namespace

// After construction, Font's methods hold mutex_ whenever they reach in here.
struct Font::State {
    std::vector<std::string> candidates;
    std::string preferred;
    // Says that the search has run, not that it succeeded; an empty path afterwards means no font
    // was found.
    bool resolved = false;
    // Left alone by unload, so changing the font setting does not repeat the warning about having
    // no font.
    bool warned = false;
    std::string path;
    // TTF_Font reads the face from this buffer for as long as it is open.
    std::vector<uint8_t> face;
    // Open fonts by pixel size, owned here and closed on eviction or in unload.
    std::unordered_map<int, TTF_Font*> sizes;
    std::vector<int> recent;  // sizes asked for, the latest first
    Lru<std::shared_ptr<const TextMask>> masks{kMaskCacheSize, kMaskCacheBytes};
    Lru<std::string> fits{kFitCacheSize};

    ~State() { unload(); }

    void unload() {
        // The fonts must be closed before face is cleared, since they read from it. The cached
        // masks and fitted texts came from the old face, so they go too; masks already handed out
        // live on through their shared_ptr. The candidates and the preferred file are kept.
        for (auto& [size, font] : sizes)
            TTF_CloseFont(font);
        sizes.clear();
        recent.clear();
        masks.clear();
        fits.clear();
        face.clear();
        path.clear();
        resolved = false;
    }

    TTF_Font* open(const std::vector<uint8_t>& bytes, int size) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands rw over to SDL_ttf, which frees it along with the font. The bytes are not
        // copied, so they must outlive the font.
        return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    }

    bool resolve() {
        if (resolved) return !path.empty();
        // Set before the search, so a failed one is not repeated for every text drawn. Only unload
        // clears it.
        resolved = true;
        if (!ttf_ready()) return false;
        std::vector<std::string> tries = candidates;
        if (!preferred.empty()) tries.insert(tries.begin(), preferred);
        for (const std::string& file : tries) {
            std::optional<std::vector<uint8_t>> bytes = read_file(file);
            // Opening at size 16 is the test of whether the file is usable. The font is kept
            // below, so a later text of that size need not open it again.
            TTF_Font* font = bytes ? open(*bytes, 16) : nullptr;
            if (!font) {
                if (file == preferred)
                    log_warning("font file " + file + " cannot be used; trying the others");
                continue;
            }
            // Moving the vector hands over its buffer at the same address, which the font just
            // opened still reads from. A copy would leave it pointing at freed memory.
            face = std::move(*bytes);
            path = file;
            sizes[16] = font;
            return true;
        }
        if (!warned) {
            warned = true;
            log_warning(
                "no TrueType font found (set HOSPITAL_FONT to a .ttf file or install fonts-dejavu-core); "
                "text is not drawn");
        }
        return false;
    }

    // Gives the open font for a size and marks it as the latest used. A later call for another
    // size may close it, so use the pointer before asking again.
    TTF_Font* at(int size) {
        if (!resolve()) return nullptr;
        auto used = std::find(recent.begin(), recent.end(), size);
        if (used != recent.end()) recent.erase(used);
        recent.insert(recent.begin(), size);
        auto it = sizes.find(size);
        if (it != sizes.end()) return it->second;
        TTF_Font* font = open(face, size);
        if (font) sizes[size] = font;
        // Only this call's size is in use: the least recently used others can go.
        while (recent.size() > kOpenSizes) {
            // A size that failed to open is listed in recent but has no font in sizes, so there
            // may be nothing to close.
            if (auto old = sizes.find(recent.back()); old != sizes.end()) {
                TTF_CloseFont(old->second);
                sizes.erase(old);
            }
            recent.pop_back();
        }
        return font;
    }

    int measure(const std::string& text, int size) {
        TTF_Font* font = at(size);
        int w = 0, h = 0;
        // No font, empty text and a failed measurement all give 0.
        if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
        return w;
    }
};

Font::Font(std::vector<std::string> candidates) : state_(std::make_unique<State>()) {
    state_->candidates = std::move(candidates);
}

Font::~Font() = default;

Font& Font::shared() {
    // Built on the first call, which C++ makes thread-safe; the font file itself is not opened
    // until something is asked of it.
    static Font font(default_candidates());
    return font;
}

std::vector<std::string> Font::default_candidates() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    // A variable set to nothing counts as not set.
    if (const char* env = std::getenv("HOSPITAL_FONT"); env && *env) out.emplace_back(env);
    out.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    out.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    std::error_code ec;
    // One existing file is enough to skip the slower walk of the font directory. The error_code
    // form makes an unreadable path count as absent instead of throwing.
    if (std::any_of(out.begin(), out.end(), [&](const std::string& p) { return fs::is_regular_file(p, ec); }))
        return out;
    std::vector<std::string> found;
    for (fs::recursive_directory_iterator
             it("/usr/share/fonts", fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".ttf") found.push_back(it->path().string());
    }
    // Directory order is unspecified; sorting makes the same machine try the files in the same
    // order.
    std::sort(found.begin(), found.end());
    out.insert(out.end(), found.begin(), found.end());
    return out;
}

void Font::use_file(std::string path) {
    std::lock_guard lock(mutex_);
    // Just forgets the old font; the new file is opened by the next call that needs it. An empty
    // path goes back to the candidates alone.
    state_->unload();
    state_->preferred = std::move(path);
}

bool Font::available() {
    std::lock_guard lock(mutex_);
    return state_->resolve();
}

std::string Font::path() {
    std::lock_guard lock(mutex_);
    state_->resolve();
    return state_->path;
}

TextRun text_run(int font_size, float rect_width, float drawn_width) {
    TextRun run;
    // A 20 unit font in a 200 unit rectangle drawn 300 px wide gets scale 1.5, so size 30 and wrap
    // 300. A rectangle without width falls back to scale 1.
    run.scale = rect_width > 0 ? drawn_width / rect_width : 1.0f;
    float size = static_cast<float>(font_size) * run.scale;
    // Written as a negation so NaN is turned away as well. A size of 0.9 is not drawn rather than
    // rounded up to 1.
    if (!(size >= 1)) return run;
    // Capping before rounding keeps a huge or infinite size within the range of int.
    run.size_px = static_cast<int>(std::lround(std::min(size, 1e4f)));
    // A width that is not finite gives 0, which means no wrapping.
    run.wrap_px =
        std::isfinite(drawn_width) ? static_cast<int>(std::lround(std::clamp(drawn_width, 0.0f, 1e6f))) : 0;
    return run;
}

std::shared_ptr<const TextMask> Font::render(std::string_view utf8, int size_px, int wrap_width,
                                             TextAlign align) {
    if (utf8.empty() || size_px < 1) return nullptr;
    size_px = std::min(size_px, kMaxSize);
    wrap_width = std::max(wrap_width, 0);
    std::lock_guard lock(mutex_);
    std::string key = key_of(utf8, size_px, wrap_width, align);
    // A hit may hold null, for a text that failed to render before.
    if (auto* hit = state_->masks.find(key)) return *hit;
    TTF_Font* font = state_->at(size_px);
    if (!font) return nullptr;

    // The alignment is a setting of the open font, which later texts of this size share, so it is
    // set before each render.
    TTF_SetFontWrappedAlign(font, wrapped_align(align));
    std::string text(utf8);
    // The text is drawn in white because just its alpha is kept, as coverage.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(wrap_width));
    std::shared_ptr<TextMask> mask;
    if (s && s->w > 0 && s->h > 0) {
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? s
                                : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            mask = std::make_shared<TextMask>();
            mask->width = argb->w;
            mask->height = argb->h;
            mask->coverage.resize(static_cast<size_t>(argb->w) * argb->h);
            SDL_LockSurface(argb);
            for (int y = 0; y < argb->h; ++y) {
                const auto* row =
                    reinterpret_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch;
                for (int x = 0; x < argb->w; ++x) {
                    Uint32 px;
                    std::memcpy(&px, row + x * 4, 4);
                    mask->coverage[static_cast<size_t>(y) * argb->w + x] = static_cast<uint8_t>(px >> 24);
                }
            }
            SDL_UnlockSurface(argb);
            if (argb != s) SDL_FreeSurface(argb);
        }
    }
    if (s) SDL_FreeSurface(s);
    // A failed render is stored as null at no byte cost. A missing font returned earlier and is
    // not stored.
    state_->masks.put(key, mask, mask ? mask->coverage.size() : 0);
    return mask;
}

int Font::measure(std::string_view utf8, int size_px) {
    if (utf8.empty() || size_px < 1) return 0;
    std::lock_guard lock(mutex_);
    // Takes the same size cap as render, so a width measured here belongs to the size that is
    // drawn.
    return state_->measure(std::string(utf8), std::min(size_px, kMaxSize));
}

std::string Font::fit(std::string_view utf8, int size_px, int max_width) {
    if (utf8.empty() || size_px < 1 || max_width < 1) return "";
    size_px = std::min(size_px, kMaxSize);
    std::lock_guard lock(mutex_);
    // The width limit takes the wrap slot of the key and the alignment is a filler. These entries
    // live in their own cache, so they cannot clash with masks.
    std::string key = key_of(utf8, size_px, max_width, TextAlign::Left);
    if (auto* hit = state_->fits.find(key)) return *hit;

    if (!state_->at(size_px)) return "";
    std::string text(utf8);
    std::string result;
    if (state_->measure(text, size_px) <= max_width) {
        result = text;
    } else if (state_->measure(kEllipsis, size_px) <= max_width) {
        // Cut only at code point starts, then find the longest prefix that fits by bisection.
        std::vector<size_t> cuts;
        // Bytes of the form 10xxxxxx continue a character, so cutting before one would split it.
        for (size_t i = 0; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) cuts.push_back(i);
        auto with_ellipsis = [&](size_t n) {
            std::string s = text.substr(0, cuts[n]);
            // Drops spaces before the ellipsis, so "Ward 3" cut after the space reads "Ward" and
            // then the ellipsis.
            while (!s.empty() && s.back() == ' ')
                s.pop_back();
            return s + kEllipsis;
        };
        // Entry 0 is the ellipsis alone, known to fit, and the last entry leaves out just the
        // final character, as the whole text did not fit. If 5 letters of "Hospital" fit, the
        // middle goes 4 (fits), 6 (too wide), 5 (fits). This counts on width growing with length.
        size_t lo = 0, hi = cuts.size() - 1;
        while (lo < hi) {
            // Rounds up so that lo = mid makes progress: with lo 4 and hi 5, rounding down would
            // give 4 forever.
            size_t mid = (lo + hi + 1) / 2;
            if (state_->measure(with_ellipsis(mid), size_px) <= max_width)
                lo = mid;
            else
                hi = mid - 1;
        }
        result = with_ellipsis(lo);
    }
    state_->fits.put(key, result);
    return result;
}

// Unlike the text font this has no way to change files, so its one search holds for the life of
// the object.
struct PictureFont::State {
    std::vector<std::string> candidates;
    bool resolved = false;
    std::string path;
    // Opened from its file: the face is large and FreeType reads only the glyphs asked for.
    TTF_Font* font = nullptr;
    // Each picture at the font's own size, cut to its visible pixels; nullptr for text the font lacks.
    Lru<std::shared_ptr<const Image>> native{SIZE_MAX, kNativePictureBytes};
    // Width over height of each picture at its own size; 0 for text the font lacks. Asked every frame.
    Lru<float> aspects{kAspects};
    // Scaled pictures, the least recently used dropped past a budget of bytes.
    std::list<std::pair<std::string, std::shared_ptr<const Image>>> scaled;
    // Points into scaled; list iterators survive splicing and the removal of other entries.
    std::unordered_map<std::string, decltype(scaled)::iterator> scaled_index;
    size_t scaled_bytes = 0;

    ~State() {
        if (font) TTF_CloseFont(font);
    }

    bool resolve() {
        if (resolved) return font != nullptr;
        resolved = true;
        if (!ttf_ready()) return false;
        for (const std::string& file : candidates) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            TTF_Font* f = TTF_OpenFont(file.c_str(), kPictureFontSize);
            if (!f) continue;
            font = f;
            path = file;
            return true;
        }
        log_warning(
            "no picture font found (install fonts-noto-color-emoji or set HOSPITAL_PICTURE_FONT); "
            "placeholder art shows names instead of pictures");
        return false;
    }

    // A null result means not cached, while a pointer to a null image means the text is known to
    // have no picture.
    const std::shared_ptr<const Image>* find_scaled(const std::string& key) {
        auto it = scaled_index.find(key);
        if (it == scaled_index.end()) return nullptr;
        scaled.splice(scaled.begin(), scaled, it->second);
        return &it->second->second;
    }

    // Expects a key that is not cached yet, as render makes sure by looking first; a second entry
    // would leave the older node without its index entry.
    void keep_scaled(const std::string& key, std::shared_ptr<const Image> image) {
        scaled_bytes += image ? image->data().size() : 0;
        scaled.emplace_front(key, std::move(image));
        scaled_index[key] = scaled.begin();
        while (scaled_bytes > kPictureCacheBytes && scaled.size() > 1) {
            auto& [old_key, old] = scaled.back();
            scaled_bytes -= old ? old->data().size() : 0;
            // old_key refers into the last node, so it must be used before that node is popped.
            scaled_index.erase(old_key);
            scaled.pop_back();
        }
    }

    bool provides(std::string_view text) {
        if (!resolve() || text.empty()) return false;
        // Emoji lie mostly above U+FFFF, hence the 32-bit lookup. One code point without a glyph
        // rules out the whole text.
        for (uint32_t cp : code_points(text))
            if (!shaping_only(cp) && !TTF_GlyphIsProvided32(font, cp)) return false;
        return true;
    }

    std::shared_ptr<const Image> at_own_size(std::string_view text) {
        std::string key(text);
        if (auto* hit = native.find(key)) return *hit;
        std::shared_ptr<const Image> image;
        // Checked before rendering, since SDL_ttf would otherwise draw the font's missing-glyph
        // shape as if it were the picture.
        if (provides(text)) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, key.c_str(), SDL_Color{255, 255, 255, 255})) {
                if (s->w > 0 && s->h > 0) image = visible_part(s);
                SDL_FreeSurface(s);
            }
        }
        native.put(key, image, image ? image->data().size() : 0);
        return image;
    }
};

PictureFont::PictureFont(std::vector<std::string> candidates) : state_(std::make_unique<State>()) {
    state_->candidates = std::move(candidates);
}

PictureFont::~PictureFont() = default;

PictureFont& PictureFont::shared() {
    static PictureFont font(default_candidates());
    return font;
}

std::vector<std::string> PictureFont::default_candidates() {
    std::vector<std::string> out;
    if (const char* env = std::getenv("HOSPITAL_PICTURE_FONT"); env && *env) out.emplace_back(env);
    out.emplace_back("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    return out;
}

bool PictureFont::available() {
    std::lock_guard lock(mutex_);
    return state_->resolve();
}

std::string PictureFont::path() {
    std::lock_guard lock(mutex_);
    state_->resolve();
    return state_->path;
}

bool PictureFont::provides(std::string_view utf8) {
    std::lock_guard lock(mutex_);
    // Calls the State version, which does not lock; std::mutex cannot be taken twice by one
    // thread.
    return state_->provides(utf8);
}

float PictureFont::aspect(std::string_view utf8) {
    if (utf8.empty()) return 0;
    std::lock_guard lock(mutex_);
    std::string key(utf8);
    if (float* hit = state_->aspects.find(key)) return *hit;
    std::shared_ptr<const Image> own = state_->at_own_size(utf8);
    // An image cut to its visible pixels is at least 1 by 1, so the height is not zero. The ratio
    // is cached apart from the image, so it outlasts the image's eviction.
    float aspect = own ? static_cast<float>(own->width()) / static_cast<float>(own->height()) : 0;
    state_->aspects.put(key, aspect);
    return aspect;
}

std::shared_ptr<const Image> PictureFont::render(std::string_view utf8, int size_px) {
    if (utf8.empty() || size_px < 1) return nullptr;
    size_px = std::min(size_px, kMaxPictureSize);
    std::lock_guard lock(mutex_);
    std::string key = std::to_string(size_px) + '/';
    key += utf8;
    if (auto* hit = state_->find_scaled(key)) return *hit;
    std::shared_ptr<const Image> own = state_->at_own_size(utf8);
    std::shared_ptr<const Image> out;
    if (own) {
        // The longer side becomes size_px and the other follows: 120 by 60 at size 40 gives 40 by
        // 20. The floor of 1 keeps a very thin picture, such as 200 by 2 at size 40, from rounding
        // to no height.
        int longer = std::max(own->width(), own->height());
        int w =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(own->width()) * size_px / longer)));
        int h =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(own->height()) * size_px / longer)));
        out = std::make_shared<const Image>(resample(*own, w, h));
    }
    // Null is kept as well, so a text without a picture is answered from the cache next time.
    state_->keep_scaled(key, out);
    return out;
}

}  // namespace engine::render
