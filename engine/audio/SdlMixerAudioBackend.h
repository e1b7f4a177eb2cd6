#pragma once

#include <cstdint>
#include <map>
#include <memory>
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
    };

    SdlMixerAudioBackend() = default;
    Mix_Chunk* chunk_for(const AudioClip& clip);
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
    std::vector<Voice> voices_;
};

}  // namespace engine
