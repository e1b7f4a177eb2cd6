#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::render {

// Which picture (an emoji) stands for a sprite, by the words in its name, so placeholder art shows a child
// a syringe or a smiling face rather than a word. The table is data: a shared file and one per area.
//
// A file is JSON (comments allowed): {"words": {"syringe": "💉", "sound off": "🔇", "clinic room": ""},
// "moods": {"happy": "😀"}}. A key may hold several words ("sound off" also matches "SoundOff" and
// "soundoff"). A picture "" draws the plain shape, neither a picture nor the name: for the words of panels,
// shades and backgrounds, which only hold or dim other things.
// The files of a table of words an asset root holds, in reading order: assets/<name>, then <area>/<name> for
// each folder of the root, in name order (the pictures' and the sounds' tables).
std::vector<std::string> word_table_files(const std::string& root, const std::string& name);

class PictureTable {
  public:
    // The words of a name, lower case: split at anything not a letter or digit, around digit runs, and at
    // case changes ("PatientChar1" is patient, char, 1; "ECGMonitor" is ecg, monitor).
    static std::vector<std::string> words_of(std::string_view name);

    // Moods win over other words, so "Char1Sad" is a sad face, not the character's.
    void add(std::string_view words, std::string picture, bool mood = false);
    // Adds a file's entries; later entries replace earlier ones of the same words. Returns the problems
    // (unreadable JSON, a picture that is not text), each naming the origin; good entries are kept.
    std::vector<std::string> add_json(std::string_view text, const std::string& origin);
    // A missing file adds nothing and is no problem: an area need not have one.
    std::vector<std::string> add_file(const std::string& path);

    // The picture for a sprite name ("" for a plain shape), or nullopt when no word matches. The winner,
    // always the same for a name: a mood over other words, then the match covering more of the name's
    // words, then the one with more letters, then the one further right (nearer the file name).
    std::optional<std::string> find(std::string_view sprite_name) const;
    size_t size() const { return entries_.size(); }
    // Every picture in the table once, "" left out.
    std::vector<std::string> pictures() const;

    // The files of an asset root, in reading order: assets/pictures.json, then <area>/pictures.json for
    // each folder of the root, in name order.
    static std::vector<std::string> files_of(const std::string& root);
    // The table of the running game's asset root (read again when the root changes); problems are logged.
    static std::shared_ptr<const PictureTable> current();

  private:
    struct Entry {
        std::string picture;
        bool mood = false;
    };
    // By the key's words joined without spaces, so a key matches the same words however a name joins them.
    std::unordered_map<std::string, Entry> entries_;
    mutable std::mutex mutex_;
    mutable std::unordered_map<std::string, std::optional<std::string>> found_;
};

}  // namespace engine::render
