#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace engine::testing {

// While alive, stands in for the sound device's voice: every line readied, said or hushed, at the game time
// it happened. Clips still go to the trace as the recorder writes them.
class HeardLines {
  public:
    struct Line {
        std::string action;  // "prepare", "say" or "hush"
        std::string text;    // as espeak-ng is given it ("" for a hush)
        std::string voice;
        uint64_t id = 0;
        double t = 0;
    };

    HeardLines() {
        auto b = std::make_unique<Backend>();
        backend_ = b.get();
        AudioBackend::set_current(std::move(b));
    }
    ~HeardLines() { AudioBackend::set_current(nullptr); }
    HeardLines(const HeardLines&) = delete;
    HeardLines& operator=(const HeardLines&) = delete;

    const std::vector<Line>& lines() const { return backend_->lines; }
    std::vector<Line> of(const std::string& action) const {
        std::vector<Line> out;
        for (const Line& l : lines())
            if (l.action == action) out.push_back(l);
        return out;
    }

  private:
    struct Backend : RecordingAudioBackend {
        std::vector<Line> lines;
        static double now() {
            Engine* e = Engine::current_or_null();
            return e ? e->time().time : 0;
        }
        void prepare_line(const std::string& text, const std::string& voice) override {
            lines.push_back({"prepare", text, voice, 0, now()});
        }
        void say(uint64_t line, const std::string& text, const std::string& voice) override {
            lines.push_back({"say", text, voice, line, now()});
        }
        void hush(uint64_t line) override { lines.push_back({"hush", "", "", line, now()}); }
    };
    Backend* backend_ = nullptr;
};

}  // namespace engine::testing
