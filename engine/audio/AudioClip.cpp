/*
 * Turns sound names into clips, which are light handles to shared data that never changes once
 * made. A lookup starts from a generated sound and replaces its file and length if a sound file is
 * found, then caches the result under the name. Lengths are worked out from the files themselves,
 * without an audio device. Scene data goes through the same lookup and may then reshape a
 * generated sound, but not one backed by a file.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunStatics.h"
#include "engine/audio/ClipNames.h"
#include "engine/render/AssetName.h"

namespace engine {

// An empty `file` marks a generated sound.
struct AudioClip::Data {
    std::string name;
    float length = kToneLength;
    bool music = false;
    std::string file;
};

namespace {

const std::string& empty_text() {
    static const std::string s;
    return s;
}

// Ignores case and matches anywhere in the name, so "Town_BGM" counts.
bool looks_like_music(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find("music") != std::string::npos || lower.find("bgm") != std::string::npos;
}

std::optional<float> wav_length(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return std::nullopt;
    // Only the format and the byte count are needed, so the samples are released at once.
    SDL_FreeWAV(buffer);
    // Bytes per sample frame: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400 bytes at 44100 Hz are
    // 44100 frames, or one second.
    int frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frame <= 0 || spec.freq <= 0) return std::nullopt;
    return static_cast<float>(bytes / static_cast<Uint32>(frame)) / static_cast<float>(spec.freq);
}

// Goes from the highest byte down: 44 AC 00 00 (hex) gives 0xAC44, or 44100. The caller must have
// checked that `n` bytes exist from `at`.
uint64_t little_endian(const std::string& b, size_t at, int n) {
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

// Ogg Vorbis: the sample rate from the identification header, the sample count from the last page's granule.
std::optional<float> ogg_length(const std::string& file) {
    auto bytes = read_text_file(file);
    if (!bytes || bytes->size() < 64 || bytes->compare(0, 4, "OggS") != 0) return std::nullopt;
    const std::string& b = *bytes;
    size_t id = b.find("\x01vorbis", 0);
    // The rate is 12 bytes in, after the 7-byte marker, a 4-byte version and one byte for the
    // channels; with its own 4 bytes that makes 16.
    if (id == std::string::npos || id + 16 > b.size()) return std::nullopt;
    uint64_t rate = little_endian(b, id + 12, 4);
    size_t last = b.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > b.size()) return std::nullopt;
    auto granule = static_cast<int64_t>(little_endian(b, last + 6, 8));
    // A page on which no packet ends carries -1 here, which gives no length. Otherwise 88200
    // samples at a rate of 44100 make 2 seconds.
    if (granule <= 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
}

std::map<std::string, AudioClip, std::less<>>& cache() {
    static std::map<std::string, AudioClip, std::less<>> c;
    static bool registered = (RunStatics::add("engine::AudioClip", [] { c.clear(); }), true);
    (void)registered;
    return c;
}

// One pointer per thread, so collecting on one thread does not pick up names loaded on another.
// Null means nobody is collecting.
std::vector<std::string>*& collected() {
    thread_local std::vector<std::string>* names = nullptr;
    return names;
}

}  // namespace

// A length that is zero, negative or not finite is replaced by the default for its kind, 8 seconds
// for music and 0.4 for a tone.
AudioClip AudioClip::generated(std::string name, float length, bool music) {
    auto d = std::make_shared<Data>();
    d->name = std::move(name);
    d->length = std::isfinite(length) && length > 0 ? length : (music ? kMusicLength : kToneLength);
    d->music = music;
    AudioClip c;
    c.data_ = std::move(d);
    return c;
}

AudioClip AudioClip::load(std::string_view name) {
    if (name.empty()) return {};
    // Comes before the cache lookup so that names already cached are noted too.
    if (collected()) collected()->emplace_back(name);
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    bool music = looks_like_music(name);
    AudioClip clip = generated(std::string(name), music ? kMusicLength : kToneLength, music);
    if (is_plain_asset_name(name)) {
        Engine* e = Engine::current_or_null();
        std::string base =
            (e ? e->assets().root() : Assets::default_root()) + "/assets/sounds/" + std::string(name);
        std::error_code ec;
        // The order matters: when both files exist, the .wav is used.
        for (const char* ext : {".wav", ".ogg"}) {
            std::string file = base + ext;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            std::optional<float> len = std::string(ext) == ".wav" ? wav_length(file) : ogg_length(file);
            if (!len) {
                log_warning("AudioClip: cannot read the length of " + file + "; it counts as a short sound");
                // The clip still points at the file; only its length is assumed.
                len = kToneLength;
            }
            // The clip's data is const, so a changed copy takes its place. The music flag stays as
            // the name decided it.
            auto d = std::make_shared<Data>(*clip.data_);
            d->file = file;
            d->length = *len;
            clip.data_ = std::move(d);
            break;
        }
    } else {
        log_warning("AudioClip: \"" + std::string(name) +
                    "\" is not a plain sound name; it plays a generated sound");
    }
    // Names without a file and names that are not plain are cached too, so their warnings are not
    // repeated while the entry lasts.
    c.emplace(std::string(name), clip);
    return clip;
}

// The list stays the caller's and must live until this is called again with null or another list.
void collect_clip_names(std::vector<std::string>* names) {
    collected() = names;
}

const std::string& AudioClip::name() const {
    return data_ ? data_->name : empty_text();
}
float AudioClip::length() const {
    return data_ ? data_->length : 0.0f;
}
bool AudioClip::is_music() const {
    return data_ && data_->music;
}
const std::string& AudioClip::file() const {
    return data_ ? data_->file : empty_text();
}

// Clips made separately are equal when all their data matches; an empty clip equals only another
// empty one.
bool AudioClip::operator==(const AudioClip& o) const {
    if (data_ == o.data_) return true;
    if (!data_ || !o.data_) return false;
    return data_->name == o.data_->name && data_->length == o.data_->length &&
           data_->music == o.data_->music && data_->file == o.data_->file;
}

void FieldCodec<AudioClip>::read(const Json& j, AudioClip& out, FieldContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (j.is_string()) {
        out = AudioClip::load(j.get<std::string>());
        return;
    }
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
        return ctx.error("expected a sound name or {\"name\": ..., \"music\": true, \"length\": seconds}");
    AudioClip c = AudioClip::load(j["name"].get<std::string>());
    bool music = c.is_music();
    float length = c.length();
    // Both values start from the loaded clip, so a field left out asks for no change. For {"name":
    // "Rain", "music": true} without a file, the flag differs and no length is given, so 0 is
    // passed on and generated() picks 8 seconds instead of keeping the tone's 0.4. The reshaped
    // clip is not put in the cache.
    if (j.contains("music")) FieldCodec<bool>::read(j["music"], music, ctx);
    if (j.contains("length")) FieldCodec<float>::read(j["length"], length, ctx);
    // A sound file's own length wins over scene data; generated sounds take what the scene asks for.
    if (c.file().empty() && (music != c.is_music() || length != c.length()))
        c = AudioClip::generated(c.name(), j.contains("length") ? length : 0.0f, music);
    out = c;
}

}  // namespace engine
