/*
 * Turns a sound event into one trace record of plain values.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <cmath>

#include "engine/Trace.h"

namespace engine {

void RecordingAudioBackend::record(const char* action, const SoundEvent& e) {
    // Volume is rounded to three decimals, so a float 0.1, held as 0.100000001, is recorded as
    // 0.1.
    Trace::current().record("sound", e.clip.name(),
                            {{"action", action},
                             {"source", e.source_name},
                             {"one_shot", e.one_shot},
                             {"loop", e.loop},
                             {"volume", std::round(static_cast<double>(e.volume) * 1000.0) / 1000.0},
                             {"muted", e.muted}});
}

}  // namespace engine
