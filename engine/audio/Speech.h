#pragma once

#include <optional>
#include <string>

namespace engine {

// Lines a patient or the narrator says, spoken by espeak-ng into a cache folder the first time they are
// needed and read from there afterwards.
namespace speech {

// $HOSPITAL_SPEECH_CACHE, else $XDG_CACHE_HOME/hospital/speech, else ~/.cache/hospital/speech.
std::string cache_folder();
// The cached file of a line ("" voice is espeak-ng's default), whether or not it is there yet.
std::string cached_file(const std::string& text, const std::string& voice, const std::string& folder);
// The WAV file of the line, spoken now unless cached; nullopt when espeak-ng is missing or fails, so the
// caller plays something else.
std::optional<std::string> spoken(const std::string& text, const std::string& voice,
                                  const std::string& folder);

}  // namespace speech
}  // namespace engine
