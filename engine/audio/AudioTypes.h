#pragma once

namespace engine {

// Registers AudioSource and AudioListener with the reflection (idempotent).
void register_audio_types();

}  // namespace engine
