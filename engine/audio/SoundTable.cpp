/*
 * Loads the tables that map words in clip names to sounds, and answers lookups in them. of_root()
 * feeds a root's files to add_json(), which checks each entry, appends it to choices_ and stores
 * its index in words_ as text; find() turns that index back into a choice. Bad entries are skipped
 * and reported while the rest still load. current() keeps one finished table, shared read-only,
 * until the asset root changes.
 */
#include "engine/audio/SoundTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/SoundSynth.h"

namespace engine {

const std::vector<std::string>& SoundTable::effects() {
    // Made once on first use, so callers may keep the reference.
    static const std::vector<std::string> names = synth::names();
    return names;
}

std::vector<std::string> SoundTable::add_json(std::string_view text, const std::string& origin) {
    using Json = nlohmann::json;
    std::vector<std::string> problems;
    // Parses without exceptions and allows comments; broken text gives a discarded value, which
    // fails the object test below.
    Json doc = Json::parse(text, nullptr, false, true);
    if (!doc.is_object()) return {origin + ": not a JSON object of \"sets\" and \"words\""};
    // Sets are read before words because each word's file is checked against sets_. They build up
    // over calls, so a later file can use an earlier one's sets or replace a folder.
    if (doc.contains("sets") && !doc["sets"].is_object())
        problems.push_back(origin + ": \"sets\" should map packages to folders");
    else if (doc.contains("sets"))
        for (const auto& [package, folder] : doc["sets"].items()) {
            if (folder.is_string())
                sets_[package] = folder.get<std::string>();
            else
                problems.push_back(origin + ": sets/\"" + package + "\" should be a folder");
        }
    if (!doc.contains("words")) return problems;
    if (!doc["words"].is_object()) {
        problems.push_back(origin + ": \"words\" should map words to sounds");
        return problems;
    }
    const auto& known = effects();
    for (const auto& item : doc["words"].items()) {
        // Named, not bound: clang 14 cannot capture a structured binding in the lambda below.
        const std::string& words = item.key();
        const nlohmann::json& sound = item.value();
        std::string where = origin + ": words/\"" + words + "\"";
        SoundChoice c;
        c.key = words;
        if (sound.is_string()) {
            c.effect = sound.get<std::string>();
        } else if (sound.is_object()) {
            // A missing field is simply empty; a wrong type is reported and also read as empty. So
            // a number as "effect" gives two problems, the second from the check on known effects.
            auto text = [&](const char* field) {
                if (!sound.contains(field)) return std::string();
                if (sound[field].is_string()) return sound[field].get<std::string>();
                problems.push_back(where + ": \"" + field + "\" should be text");
                return std::string();
            };
            c.effect = text("effect");
            c.file = text("file");
            c.say = text("say");
            c.voice = text("voice");
            c.tune = text("tune");
        } else {
            problems.push_back(where + " should be an effect or {\"file\"|\"say\", \"effect\"}");
            continue;
        }
        // An effect is required even beside a file or a line to say, since it is the fallback:
        // {"say": "Well done!"} alone is rejected.
        if (std::find(known.begin(), known.end(), c.effect) == known.end()) {
            problems.push_back(where + ": \"" + c.effect + "\" is no effect this game makes");
            continue;
        }
        // The set is the part before the first slash: "tuxpaint-data/giggle.wav" needs
        // "tuxpaint-data" in sets_.
        if (!c.file.empty() && !sets_.contains(c.file.substr(0, c.file.find('/')))) {
            problems.push_back(where + ": \"" + c.file + "\" names no sound set of \"sets\"");
            continue;
        }
        if (c.file.find("..") != std::string::npos || c.voice.find_first_of(" /") != std::string::npos) {
            problems.push_back(where + ": a sound file or voice stays inside its set");
            continue;
        }
        if (render::PictureTable::words_of(words).empty()) {
            problems.push_back(where + ": has no words");
            continue;
        }
        // The size before the push is the index the choice is about to get, so this has to come
        // before the push_back. Choices are only ever appended, which keeps stored indexes valid.
        words_.add(words, std::to_string(choices_.size()));
        choices_.push_back(std::move(c));
    }
    return problems;
}

std::vector<std::string> SoundTable::add_file(const std::string& path) {
    std::error_code ec;
    // The error code overload does not throw; a path that cannot be examined counts as missing.
    if (!std::filesystem::exists(path, ec)) return {};
    std::optional<std::string> text = read_text_file(path);
    if (!text) return {path + ": cannot be read"};
    return add_json(*text, path);
}

std::optional<SoundChoice> SoundTable::find(std::string_view clip_name) const {
    std::optional<std::string> index = words_.find(clip_name);
    if (!index) return std::nullopt;
    // Returns a copy, so the result outlives the table. The text is always a number, as add_json()
    // is the only writer of words_.
    return choices_.at(std::stoul(*index));
}

std::string SoundTable::package_of(const SoundChoice& c) const {
    return c.file.empty() ? "" : c.file.substr(0, c.file.find('/'));
}

std::string SoundTable::path_of(const SoundChoice& c) const {
    auto it = sets_.find(package_of(c));
    if (it == sets_.end()) return "";
    // The rest of the name keeps its slash: "tuxpaint-data/giggle.wav" with the folder
    // "/usr/share/tuxpaint/sounds" gives "/usr/share/tuxpaint/sounds/giggle.wav".
    return it->second + c.file.substr(c.file.find('/'));
}

std::vector<std::string> SoundTable::files_of(const std::string& root) {
    return render::word_table_files(root, "sounds.json");
}

std::shared_ptr<const SoundTable> SoundTable::of_root(const std::string& root,
                                                      std::vector<std::string>& problems) {
    auto table = std::make_shared<SoundTable>();
    // Files are added in the order files_of() lists them, so sets from earlier files are known to
    // later ones.
    for (const std::string& file : files_of(root))
        for (std::string& p : table->add_file(file))
            problems.push_back(std::move(p));
    return table;
}

std::shared_ptr<const SoundTable> SoundTable::current() {
    static std::mutex mutex;
    static std::string loaded_root;
    static std::shared_ptr<const SoundTable> loaded;
    Engine* e = Engine::current_or_null();
    // Works without a running engine too, by using the default root.
    std::string root = e ? e->assets().root() : Assets::default_root();
    // Held through loading, so threads asking at once wait for one load instead of each doing
    // their own.
    std::lock_guard lock(mutex);
    if (loaded && loaded_root == root) return loaded;
    std::vector<std::string> problems;
    // Replaces only this pointer; callers still holding the previous table keep it alive. Problems
    // are logged once per load, not on each call.
    loaded = of_root(root, problems);
    loaded_root = root;
    for (const std::string& p : problems)
        log_warning("sounds: " + p);
    return loaded;
}

}  // namespace engine
