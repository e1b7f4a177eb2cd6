#include "engine/audio/SpokenLine.h"

#include <atomic>
#include <cctype>

#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {
// Apart from the audio sources' ids, which count up from 1.
uint64_t next_line_id() {
    static std::atomic<uint64_t> n{0};
    return (uint64_t{1} << 63) | ++n;
}
}  // namespace

SpokenLine& SpokenLine::operator=(const SpokenLine& o) {
    if (this == &o) return *this;
    stop();
    text_ = o.text_;
    voice_ = o.voice_;
    return *this;
}

SpokenLine::~SpokenLine() {
    stop();
}

uint64_t SpokenLine::id() {
    if (id_ == 0) id_ = next_line_id();
    return id_;
}

std::string SpokenLine::for_speech(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        bool mark = text[i] == '.' || text[i] == '!' || text[i] == '?' || text[i] == ',';
        if (mark && i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 1]))) out += ' ';
    }
    return out;
}

void SpokenLine::set(std::string text, std::string voice) {
    stop();
    text_ = std::move(text);
    voice_ = std::move(voice);
    if (!text_.empty()) AudioBackend::current().prepare_line(for_speech(text_), voice_);
}

void SpokenLine::say() {
    if (text_.empty()) return;
    said_ = true;
    AudioBackend::current().say(id(), for_speech(text_), voice_);
}

void SpokenLine::stop() {
    // Only a line that was said reaches the backend: a component that never spoke may go after it.
    if (!said_) return;
    said_ = false;
    AudioBackend::current().hush(id_);
}

}  // namespace engine
