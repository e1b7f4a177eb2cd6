#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A line a patient or the narrator says aloud while its text is typed out. Only a sound device speaks it
// (espeak-ng into the speech cache, engine/audio/Speech.h); without a device or without espeak-ng it is
// silent, and the trace never hears it, so no timing of the game waits on it.
class SpokenLine {
  public:
    SpokenLine() = default;
    // A copy is a line of its own that has said nothing yet.
    SpokenLine(const SpokenLine& o) : text_(o.text_), voice_(o.voice_) {}
    SpokenLine& operator=(const SpokenLine& o);
    ~SpokenLine();

    // The words and espeak-ng's voice ("" for its default); the device speaks them into the cache now,
    // off the game's thread, so that say() need not wait.
    void set(std::string text, std::string voice = "");
    // From its start; saying it again ends the last one.
    void say();
    void stop();

    const std::string& text() const { return text_; }
    const std::string& voice() const { return voice_; }

    // What espeak-ng is given: a sentence's end run into the next word ("treatment.I") gets its space,
    // which would otherwise be read out as "dot".
    static std::string for_speech(const std::string& text);

  private:
    uint64_t id();
    std::string text_;
    std::string voice_;
    uint64_t id_ = 0;
    bool said_ = false;
};

}  // namespace engine
