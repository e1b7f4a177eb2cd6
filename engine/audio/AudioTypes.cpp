/*
 * Gathers the registration of the two audio component types in one call.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void register_audio_types() {
    AudioSource::register_type();
    AudioListener::register_type();
}

}  // namespace engine
