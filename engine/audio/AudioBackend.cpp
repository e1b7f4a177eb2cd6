/*
 * Keeps the backend in use in one static slot that is never null.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& slot() {
    static std::unique_ptr<AudioBackend> b = std::make_unique<RecordingAudioBackend>();
    return b;
}
}  // namespace

AudioBackend& AudioBackend::current() {
    return *slot();
}

// Null puts a fresh recorder back. The previous backend is destroyed, so references from current()
// must not be kept across this call.
void AudioBackend::set_current(std::unique_ptr<AudioBackend> backend) {
    slot() = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

}  // namespace engine
