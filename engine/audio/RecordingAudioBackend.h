#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// Writes every play, stop, pause and resume to the trace as kind "sound", named by the clip, with
// {"action", "source", "one_shot", "loop", "volume", "muted"}; makes no sound.
class RecordingAudioBackend : public AudioBackend {
  public:
    void play(const SoundEvent& e) override { record("play", e); }
    void stop(const SoundEvent& e) override { record("stop", e); }
    void pause(const SoundEvent& e) override { record("pause", e); }
    void resume(const SoundEvent& e) override { record("resume", e); }
    void update(const SoundEvent&) override {}
    void set_listener(float, bool) override {}

  private:
    static void record(const char* action, const SoundEvent& e);
};

}  // namespace engine
