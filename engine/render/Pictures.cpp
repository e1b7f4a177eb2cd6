/*
 * Turns a sprite's name into a picture by cutting the name into lower-case words and looking up
 * runs of neighbouring words in a table. Keys and names are split and joined the same way, so they
 * meet in one form. Tables fill from JSON files, the shared one first and then the areas', so an
 * area's entry replaces a shared one of the same words. add, find and pictures hold the table's
 * mutex, and find remembers its answers until the next add. current() keeps the table of the last
 * asset root asked for.
 */
#include "engine/render/Pictures.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <tuple>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine::render {

namespace {

// No key is longer; it bounds the spans looked up per name.
constexpr size_t kMaxWords = 4;

bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}
// Bytes from 0x80 up, the parts of non-ASCII UTF-8 letters, count as lower case, so such a letter
// neither splits a word nor gets changed.
bool is_lower(char c) {
    return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string joined(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i)
        out += words[i];
    return out;
}

// Without the extension: "Sprites/Heart/tool.png" names the tool, not a png.
std::string_view without_extension(std::string_view name) {
    size_t slash = name.find_last_of("/\\");
    size_t dot = name.rfind('.');
    // A dot in a folder name or at the start of the file name opens no extension: in "v1.2/heart"
    // the slash is at 4 and the dot at 2, so nothing is cut.
    if (dot != std::string_view::npos && dot > 0 && (slash == std::string_view::npos || dot > slash + 1))
        name = name.substr(0, dot);
    return name;
}

}  // namespace

std::vector<std::string> PictureTable::words_of(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool upper = is_upper(c), lower = is_lower(c), digit = is_digit(c);
        if (!upper && !lower && !digit) {
            flush();
            continue;
        }
        // A non-empty word means name[i - 1] was its last character, as separators flush; so the
        // look back is in range.
        if (!word.empty()) {
            char prev = name[i - 1];
            bool next_lower = i + 1 < name.size() && is_lower(name[i + 1]);
            bool starts = digit != is_digit(prev) ||                // around digit runs
                          (upper && is_lower(prev)) ||              // camelCase
                          (upper && is_upper(prev) && next_lower);  // the last capital of "ECGMonitor"
            if (starts) flush();
        }
        word += upper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    flush();
    return words;
}

void PictureTable::add(std::string_view words, std::string picture, bool mood) {
    std::vector<std::string> w = words_of(words);
    if (w.empty()) return;
    std::lock_guard lock(mutex_);
    // The same words again replace both the picture and the mood flag.
    entries_[joined(w, 0, w.size())] = Entry{std::move(picture), mood};
    // Remembered answers, misses included, may be wrong with the new entry.
    found_.clear();
}

std::vector<std::string> PictureTable::add_json(std::string_view text, const std::string& origin) {
    using Json = nlohmann::json;
    std::vector<std::string> problems;
    // Exceptions are off and comments allowed; a failed parse gives a discarded value, which the
    // object check below turns into a problem.
    Json doc = Json::parse(text, nullptr, false, true);
    if (!doc.is_object()) {
        problems.push_back(origin + ": not a JSON object of \"words\" and \"moods\"");
        return problems;
    }
    // Moods come second, so a key in both sections of a file ends up as a mood.
    for (const char* section : {"words", "moods"}) {
        if (!doc.contains(section)) continue;
        const Json& entries = doc[section];
        if (!entries.is_object()) {
            problems.push_back(origin + ": \"" + section + "\" should map words to pictures");
            continue;
        }
        for (const auto& [words, picture] : entries.items()) {
            if (!picture.is_string()) {
                problems.push_back(origin + ": " + section + "/\"" + words + "\" should be a picture (text)");
                continue;
            }
            size_t count = words_of(words).size();
            if (count == 0 || count > kMaxWords) {
                problems.push_back(origin + ": " + section + "/\"" + words + "\" should have 1 to " +
                                   std::to_string(kMaxWords) + " words");
                continue;
            }
            add(words, picture.get<std::string>(), std::string_view(section) == "moods");
        }
    }
    return problems;
}

std::vector<std::string> PictureTable::add_file(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    std::optional<std::string> text = read_text_file(path);
    if (!text) return {path + ": cannot be read"};
    return add_json(*text, path);
}

// Tries each run of up to kMaxWords neighbouring words. With the word "char" and the mood "sad",
// "Char1Sad" splits into char, 1, sad; char ranks (false, 1, 4, 1, 0) and sad (true, 1, 3, 3, 2),
// so sad wins on the first element though it is shorter.
std::optional<std::string> PictureTable::find(std::string_view sprite_name) const {
    std::lock_guard lock(mutex_);
    std::string key(sprite_name);
    if (auto it = found_.find(key); it != found_.end()) return it->second;

    std::vector<std::string> words = words_of(without_extension(sprite_name));
    const Entry* best = nullptr;
    // mood, words covered, letters, end, start: greater wins.
    std::tuple<bool, size_t, size_t, size_t, size_t> best_rank{};
    for (size_t from = 0; from < words.size(); ++from)
        for (size_t to = from + 1; to <= std::min(words.size(), from + kMaxWords); ++to) {
            std::string span = joined(words, from, to);
            auto it = entries_.find(span);
            if (it == entries_.end()) continue;
            // End and start differ between any two runs, so ranks never tie.
            std::tuple rank{it->second.mood, to - from, span.size(), to, from};
            if (!best || rank > best_rank) {
                best = &it->second;
                best_rank = rank;
            }
        }
    std::optional<std::string> picture;
    if (best) picture = best->picture;
    // A miss is stored too, as nullopt, so unknown names are not split again on each call.
    found_.emplace(std::move(key), picture);
    return picture;
}

std::vector<std::string> PictureTable::pictures() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& [words, entry] : entries_)
        if (!entry.picture.empty()) out.push_back(entry.picture);
    // The map has no fixed order, and unique drops only neighbouring duplicates.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<std::string> word_table_files(const std::string& root, const std::string& name) {
    namespace fs = std::filesystem;
    // Listed whether or not it exists; the area files below are checked first.
    std::vector<std::string> files = {(fs::path(root) / "assets" / name).string()};
    std::vector<std::string> areas;
    std::error_code ec;
    for (fs::directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so a folder whose type cannot be read is skipped without ending the
        // walk.
        std::error_code type_ec;
        std::string folder = it->path().filename().string();
        // "assets" is already first in the list and would otherwise be read twice.
        if (folder == "assets" || folder.starts_with('.') || !it->is_directory(type_ec)) continue;
        fs::path file = it->path() / name;
        if (fs::is_regular_file(file, type_ec)) areas.push_back(file.string());
    }
    // Directory order is unspecified; sorting fixes which area wins when two define the same
    // words.
    std::sort(areas.begin(), areas.end());
    files.insert(files.end(), areas.begin(), areas.end());
    return files;
}

std::vector<std::string> PictureTable::files_of(const std::string& root) {
    return word_table_files(root, "pictures.json");
}

std::shared_ptr<const PictureTable> PictureTable::current() {
    static std::mutex mutex;
    static std::string loaded_root;
    static std::shared_ptr<const PictureTable> loaded;
    Engine* e = Engine::current_or_null();
    std::string root = e ? e->assets().root() : Assets::default_root();
    // Held through loading, so callers arriving together wait for one table instead of each
    // reading the files.
    std::lock_guard lock(mutex);
    if (loaded && loaded_root == root) return loaded;
    auto table = std::make_shared<PictureTable>();
    for (const std::string& file : files_of(root))
        for (const std::string& problem : table->add_file(file))
            log_warning("pictures: " + problem);
    loaded_root = root;
    // Callers still holding the previous root's table keep it alive through their own pointer.
    loaded = table;
    return loaded;
}

}  // namespace engine::render
