#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sound of an audio source, as the backend hears about it.
struct SoundEvent {
    uint64_t source = 0;  // the audio source, unique in the run
    uint64_t voice = 0;   // one play on it (its clip or a one-shot); 0 in stop/pause/update means all of them
    std::string source_name;
    AudioClip clip;
    bool one_shot = false;
    bool loop = false;
    float volume = 1;  // the source's volume times the one-shot's scale, before mute and the listener
    float pitch = 1;
    bool muted = false;
};

// Where sounds go: the SDL2_mixer device in the app, a recorder in tests and headless runs.
// A play of a source's own clip ends the source's previous own clip.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual void play(const SoundEvent& e) = 0;
    virtual void stop(const SoundEvent& e) = 0;
    virtual void pause(const SoundEvent& e) = 0;
    virtual void resume(const SoundEvent& e) = 0;
    // Volume, mute, loop or pitch of a source changed.
    virtual void update(const SoundEvent& e) = 0;
    virtual void set_listener(float volume, bool paused) = 0;

    // Lines said aloud beside the clips (engine/audio/SpokenLine.h), `line` unique in the run. Only a sound
    // device speaks them: here, and so in the recorder and the trace, they do nothing.
    virtual void prepare_line(const std::string& /*text*/, const std::string& /*voice*/) {}
    virtual void say(uint64_t /*line*/, const std::string& /*text*/, const std::string& /*voice*/) {}
    virtual void hush(uint64_t /*line*/) {}

    // The backend in use; a RecordingAudioBackend until set_current replaces it.
    static AudioBackend& current();
    static void set_current(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
