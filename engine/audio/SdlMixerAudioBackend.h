#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sounds through SDL2_mixer. A clip's own file plays first; a clip without one plays what the sound table
// (engine/audio/SoundTable.h) gives its words: a recording, a spoken line or a made-up effect, each brought
// to one loudness. A clip the table does not know plays a short tone whose pitch comes from its name, and
// music a soft chord loop, so nothing is silent by accident.
class SdlMixerAudioBackend : public AudioBackend {
  public:
    // Null, with the reason in `error`, when no sound device can be opened.
    static std::unique_ptr<SdlMixerAudioBackend> open(std::string& error);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    void play(const SoundEvent& e) override;
    void stop(const SoundEvent& e) override;
    void pause(const SoundEvent& e) override;
    void resume(const SoundEvent& e) override;
    void update(const SoundEvent& e) override;
    void set_listener(float volume, bool paused) override;
    void prepare_line(const std::string& text, const std::string& voice) override;
    void say(uint64_t line, const std::string& text, const std::string& voice) override;
    void hush(uint64_t line) override;

    // Sounds kept made or loaded, for their next play, up to this many bytes; those not playing go first,
    // least recently played first. A session meets some hundreds of clips, a scene a few dozen.
    static constexpr size_t kKeptBytes = 24u << 20;
    size_t kept_bytes() const { return kept_bytes_; }
    // A source or a line is on a channel now, playing or paused.
    bool sounding(uint64_t source);

    // One event of a recorded run: "play" or "stop", at `t` seconds.
    struct TimedEvent {
        double t = 0;
        std::string action;
        SoundEvent event;
    };
    // What the device would play of these events from `from` for `seconds`, mixed here rather than by the
    // device (16-bit stereo at the device's rate): to hear or measure a run without a sound card.
    std::vector<int16_t> render(const std::vector<TimedEvent>& events, double from, double seconds);

    // The samples made for a clip without a file: 16-bit stereo at `rate`.
    static std::vector<int16_t> generate(const AudioClip& clip, int rate);

  private:
    struct Voice {
        uint64_t source = 0;
        uint64_t voice = 0;
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        bool own_clip = true;
        float volume = 1;
        bool muted = false;
        bool paused = false;
    };
    struct Sound {
        std::vector<int16_t> samples;  // generated sounds own their samples
        Mix_Chunk* chunk = nullptr;
        uint64_t used = 0;  // when last asked for, on the count of `uses_`
        size_t bytes = 0;
    };

    SdlMixerAudioBackend() = default;
    Mix_Chunk* chunk_for(const AudioClip& clip);
    // The kept sound under `key`, made by `make` when it is not kept (a null chunk is kept too, so a sound
    // that cannot be read is not tried at every play).
    template <class Make>
    Mix_Chunk* kept(const std::string& key, Make make);
    // Frees what goes past kKeptBytes, keeping every sound a channel is on.
    void trim_kept();
    static void free_sound(Sound& s);
    int start_channel(Mix_Chunk* chunk, bool loop);
    // A sound file at one loudness, or null when it cannot be read.
    static Mix_Chunk* loaded(const std::string& file, float target_db);
    Mix_Chunk* chunk_from_table(const AudioClip& clip, Sound& s);
    bool matches(const Voice& v, const SoundEvent& e) const;
    void apply_volume(const Voice& v) const;
    // Drops voices whose channel has finished or moved on to another sound.
    void forget_finished();

    int rate_ = 44100;
    float listener_volume_ = 1;
    bool listener_paused_ = false;
    std::map<std::string, Sound> sounds_;
    size_t kept_bytes_ = 0;
    uint64_t uses_ = 0;
    bool rendering_ = false;
    std::vector<Voice> voices_;
    // Lines being spoken into the cache off the game's thread, by their cached file.
    std::map<std::string, std::shared_future<std::optional<std::string>>> speaking_;
};

}  // namespace engine
