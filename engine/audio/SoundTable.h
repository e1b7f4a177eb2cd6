#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Pictures.h"

namespace engine {

// What a clip with no file of its own sounds like, by the words of its name: a recording from a Debian
// sound set, a line spoken with espeak-ng, or an effect made up here. Game timing never depends on it:
// only the sound device plays these, the clip keeps its length.
struct SoundChoice {
    std::string key;     // the words that matched
    std::string effect;  // the made-up sound; also what plays when the recording or the voice is missing
    std::string file;    // "set/name.wav" of a sound set, or ""
    std::string say;     // the line a voice speaks, or ""
    std::string voice;   // espeak-ng's voice variant for it ("" for the default)
    std::string tune;    // which hospital's melody, for the "melody" effect
};

// A file is JSON (comments allowed): {"sets": {"tuxpaint-data": "/usr/share/tuxpaint/sounds"},
// "words": {"heart beat": "heartbeat", "giggle": {"file": "tuxpaint-data/giggle.wav", "effect": "giggle"},
// "praise": {"say": "Well done!", "effect": "chime"}, "heart music": {"effect": "melody", "tune": "heart"}}}.
// A plain text is an effect. Words match as pictures.json's do (engine/render/Pictures.h).
class SoundTable {
  public:
    // The effects SoundSynth makes.
    static const std::vector<std::string>& effects();

    // Returns the problems (unreadable JSON, an unknown effect or set), each naming the origin.
    std::vector<std::string> add_json(std::string_view text, const std::string& origin);
    // A missing file adds nothing and is no problem.
    std::vector<std::string> add_file(const std::string& path);

    std::optional<SoundChoice> find(std::string_view clip_name) const;
    // The installed folder of a choice's file ("" when it has none), and the Debian package it comes from.
    std::string path_of(const SoundChoice& c) const;
    std::string package_of(const SoundChoice& c) const;
    const std::vector<SoundChoice>& choices() const { return choices_; }

    // assets/sounds.json, then <area>/sounds.json in name order.
    static std::vector<std::string> files_of(const std::string& root);
    // Every file of a root; problems go to `problems`.
    static std::shared_ptr<const SoundTable> of_root(const std::string& root,
                                                     std::vector<std::string>& problems);
    // The running game's table (read again when the root changes); problems are logged.
    static std::shared_ptr<const SoundTable> current();

  private:
    std::map<std::string, std::string> sets_;  // package → installed folder
    std::vector<SoundChoice> choices_;
    render::PictureTable words_;  // words → index into choices_
};

}  // namespace engine
