#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Reflection.h"

namespace engine {

// A sound by name. When assets/sounds/<name>.wav or .ogg exists the clip is that file, with its length;
// otherwise it is a generated sound the backend makes up: a short tone, or a soft loop for music
// (names containing "music" or "bgm", or marked so in scene data), so nothing is silent by accident.
class AudioClip {
  public:
    static constexpr float kToneLength = 0.4f;
    static constexpr float kMusicLength = 8.0f;

    // No clip.
    AudioClip() = default;
    // Looked up once per run; an empty name gives no clip.
    static AudioClip load(std::string_view name);
    // A generated sound of the given length.
    static AudioClip generated(std::string name, float length, bool music);

    bool empty() const { return !data_; }
    explicit operator bool() const { return !empty(); }
    const std::string& name() const;
    // Seconds.
    float length() const;
    bool is_music() const;
    // The sound file, or "" for a generated sound.
    const std::string& file() const;

    bool operator==(const AudioClip& o) const;

  private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

// Scene data: null, a sound name, or {"name": ..., "music": true, "length": seconds}.
template <>
struct FieldCodec<AudioClip> {
    static void read(const Json& j, AudioClip& out, FieldContext& ctx);
    static void remap(AudioClip&, const RemapFn&) {}
};

}  // namespace engine
