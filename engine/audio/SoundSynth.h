#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Sound effects made from noise, thumps and voiced buzzes rather than plain tones, for clips no recording
// covers: each is what its name says (a heartbeat is a double thump at a resting rate, spray a short hiss).
// The same effect and tune always give the same samples.
namespace synth {

// Loudness every sound is brought to, so a recording, a voice and an effect sit at one level; music sits
// under the rest.
constexpr float kEffectRmsDb = -20.0f;
constexpr float kMusicRmsDb = -30.0f;
// No sample goes past this after levelling.
constexpr float kPeak = 0.95f;

// The effects there are.
std::vector<std::string> names();
// Mono samples at `rate`; an unknown effect gives a soft chime. `tune` picks a hospital's melody.
std::vector<float> make(const std::string& effect, const std::string& tune, int rate);

// Root mean square in dBFS (-inf for silence).
float rms_db(const float* samples, size_t n);
float rms_db(const int16_t* samples, size_t n);
// Brings samples to `target_db` RMS, lowered further where the peak would pass kPeak. Silence stays silent.
void level(std::vector<float>& samples, float target_db);
void level(int16_t* samples, size_t n, float target_db);

}  // namespace synth
}  // namespace engine
