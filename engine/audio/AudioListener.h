#pragma once

#include "engine/Component.h"

namespace engine {

class Engine;

// The ears of the scene. Its statics are the global listener volume (0 silences everything) and the global
// pause, which holds every source where it is.
class AudioListener : public Behaviour {
  public:
    static float volume();
    // Clamped to 0..1.
    static void set_volume(float v);
    static bool pause();
    static void set_pause(bool paused);

    // Audio time in seconds: the engine's unscaled time, standing still while the listener is paused.
    static double clock(const Engine& engine);

    static void register_type();
};

}  // namespace engine
