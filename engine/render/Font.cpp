#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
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

constexpr int kMaxSize = 512;
constexpr size_t kMaskCacheSize = 512;
constexpr size_t kFitCacheSize = 1024;
constexpr const char* kEllipsis = "\xE2\x80\xA6";

template <class V>
class Lru {
  public:
    explicit Lru(size_t capacity) : capacity_(capacity) {}

    V* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->second;
    }
    void put(const std::string& key, V value) {
        if (V* existing = find(key)) {
            *existing = std::move(value);
            return;
        }
        items_.emplace_front(key, std::move(value));
        index_[key] = items_.begin();
        if (items_.size() > capacity_) {
            index_.erase(items_.back().first);
            items_.pop_back();
        }
    }
    void clear() {
        items_.clear();
        index_.clear();
    }

  private:
    size_t capacity_;
    std::list<std::pair<std::string, V>> items_;
    std::unordered_map<std::string, typename std::list<std::pair<std::string, V>>::iterator> index_;
};

bool ttf_ready() {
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
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

std::string key_of(std::string_view text, int size, int wrap, TextAlign align) {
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
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

struct Font::State {
    std::vector<std::string> candidates;
    std::string preferred;
    bool resolved = false;
    bool warned = false;
    std::string path;
    // TTF_Font reads the face from this buffer for as long as it is open.
    std::vector<uint8_t> face;
    std::unordered_map<int, TTF_Font*> sizes;
    Lru<std::shared_ptr<const TextMask>> masks{kMaskCacheSize};
    Lru<std::string> fits{kFitCacheSize};

    ~State() { unload(); }

    void unload() {
        for (auto& [size, font] : sizes)
            TTF_CloseFont(font);
        sizes.clear();
        masks.clear();
        fits.clear();
        face.clear();
        path.clear();
        resolved = false;
    }

    TTF_Font* open(const std::vector<uint8_t>& bytes, int size) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    }

    bool resolve() {
        if (resolved) return !path.empty();
        resolved = true;
        if (!ttf_ready()) return false;
        std::vector<std::string> tries = candidates;
        if (!preferred.empty()) tries.insert(tries.begin(), preferred);
        for (const std::string& file : tries) {
            std::optional<std::vector<uint8_t>> bytes = read_file(file);
            TTF_Font* font = bytes ? open(*bytes, 16) : nullptr;
            if (!font) {
                if (file == preferred)
                    log_warning("font file " + file + " cannot be used; trying the others");
                continue;
            }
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

    TTF_Font* at(int size) {
        if (!resolve()) return nullptr;
        auto it = sizes.find(size);
        if (it != sizes.end()) return it->second;
        TTF_Font* font = open(face, size);
        if (font) sizes[size] = font;
        return font;
    }

    int measure(const std::string& text, int size) {
        TTF_Font* font = at(size);
        int w = 0, h = 0;
        if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
        return w;
    }
};

Font::Font(std::vector<std::string> candidates) : state_(std::make_unique<State>()) {
    state_->candidates = std::move(candidates);
}

Font::~Font() = default;

Font& Font::shared() {
    static Font font(default_candidates());
    return font;
}

std::vector<std::string> Font::default_candidates() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    if (const char* env = std::getenv("HOSPITAL_FONT"); env && *env) out.emplace_back(env);
    out.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    out.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    std::error_code ec;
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
    std::sort(found.begin(), found.end());
    out.insert(out.end(), found.begin(), found.end());
    return out;
}

void Font::use_file(std::string path) {
    std::lock_guard lock(mutex_);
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

std::shared_ptr<const TextMask> Font::render(std::string_view utf8, int size_px, int wrap_width,
                                             TextAlign align) {
    if (utf8.empty() || size_px < 1) return nullptr;
    size_px = std::min(size_px, kMaxSize);
    wrap_width = std::max(wrap_width, 0);
    std::lock_guard lock(mutex_);
    std::string key = key_of(utf8, size_px, wrap_width, align);
    if (auto* hit = state_->masks.find(key)) return *hit;
    TTF_Font* font = state_->at(size_px);
    if (!font) return nullptr;

    TTF_SetFontWrappedAlign(font, wrapped_align(align));
    std::string text(utf8);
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
    state_->masks.put(key, mask);
    return mask;
}

int Font::measure(std::string_view utf8, int size_px) {
    if (utf8.empty() || size_px < 1) return 0;
    std::lock_guard lock(mutex_);
    return state_->measure(std::string(utf8), std::min(size_px, kMaxSize));
}

std::string Font::fit(std::string_view utf8, int size_px, int max_width) {
    if (utf8.empty() || size_px < 1 || max_width < 1) return "";
    size_px = std::min(size_px, kMaxSize);
    std::lock_guard lock(mutex_);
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
        for (size_t i = 0; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) cuts.push_back(i);
        auto with_ellipsis = [&](size_t n) {
            std::string s = text.substr(0, cuts[n]);
            while (!s.empty() && s.back() == ' ')
                s.pop_back();
            return s + kEllipsis;
        };
        size_t lo = 0, hi = cuts.size() - 1;
        while (lo < hi) {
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

}  // namespace engine::render
