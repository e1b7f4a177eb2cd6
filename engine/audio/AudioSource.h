#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// Plays its clip and one-shots through the audio backend. Time runs in audio time (unscaled, held by the
// listener's pause), as real audio does: a clip that does not loop stops playing when its length has passed.
// Disabling the source, or deactivating its object, stops it; enabling it plays its clip when play_on_awake.
class AudioSource : public Behaviour {
  public:
    // Scenes turn it on for the sources that should sound as soon as they are enabled.
    bool play_on_awake = false;

    const AudioClip& clip() const { return clip_; }
    // A new clip stops the playing one.
    void set_clip(AudioClip clip);
    bool loop() const { return loop_; }
    void set_loop(bool loop);
    // 0..1.
    float volume() const;
    void set_volume(float v);
    bool mute() const { return mute_; }
    void set_mute(bool mute);
    float pitch() const { return pitch_; }
    void set_pitch(float pitch);

    // Plays the clip from its start (restarting it if it plays). A disabled source logs a warning and stays
    // quiet.
    void play();
    // Holds the clip and the one-shots where they are.
    void pause();
    void un_pause();
    // Ends the clip and every one-shot.
    void stop();
    // Plays a clip over whatever plays, at volume × volume_scale; the source's own clip goes on.
    void play_one_shot(const AudioClip& clip, float volume_scale = 1.0f);

    // The clip or a one-shot is sounding (not paused, not over).
    bool is_playing() const;
    // Paused by pause() (a one-shot started since then sounds regardless).
    bool is_paused() const;
    // Seconds into the clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

    static void register_type();

  private:
    struct Voice {
        uint64_t id = 0;
        AudioClip clip;
        float scale = 1;
        bool one_shot = false;
        double offset = 0;  // clip seconds at `since`
        double since = 0;   // audio clock when it last started or resumed
        bool paused = false;
    };

    double clock() const;
    double rate() const;
    double position(const Voice& v) const;
    bool voice_alive(const Voice& v) const;
    // Sets every sounding voice's offset to where it is now, so the rate can change.
    void rebase();
    // Forgets voices that have run out.
    void prune();
    SoundEvent event(const Voice* v) const;
    uint64_t audio_id();

    AudioClip clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    float pitch_ = 1.0f;

    uint64_t id_ = 0;
    // Nothing has played since the backend last heard this source stop or pause (or it never played). A stop
    // or pause is told whenever something sounds, and once more when the clip has ended by itself, so that
    // every stop a step asks for after a play shows; asking again, as a step may each frame, tells nothing.
    bool quiet_told_ = true;
    std::optional<Voice> main_;
    std::vector<Voice> shots_;
};

}  // namespace engine
