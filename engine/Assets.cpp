/*
 * Locates scene and prefab JSON under a root folder and serves its text by name, ignoring letter
 * case. The constructor scans the folders once into maps from lower-cased name to path, then reads
 * the build list, noting faults in problems_ instead of throwing them. Lookups try texts added in
 * memory before the indexed files. File contents are not cached: each request for an indexed scene
 * or prefab reads its file again.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> read_text_file(const std::string& path, std::string* why) {
    auto refuse = [&](const char* reason) -> std::optional<std::string> {
        if (why) *why = reason;
        return std::nullopt;
    };
    std::error_code ec;
    // Tested before opening, since on Linux a folder can open as a stream and fail only at the
    // first read, which would give a less helpful reason.
    if (fs::is_directory(path, ec)) return refuse("it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse("it cannot be opened");
    std::string text;
    char buffer[65536];
    // Read in pieces up to the limit, as a device such as /dev/zero has no size to check first.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        // The last, short read fails yet still delivers bytes, which is why gcount is tested too:
        // a 70000-byte file arrives as 65536 and then 4464 bytes, and a third read of 0 ends the
        // loop.
        text.append(buffer, static_cast<size_t>(in.gcount()));
        // Checked after each piece, so memory use passes the limit by at most one buffer; a file
        // of exactly the limit is accepted.
        if (text.size() > kMaxTextFileBytes) return refuse("it is larger than 16 MiB");
    }
    // Reaching the end sets only the eof and fail bits; bad means a real read error, so a partial
    // text is not returned as whole.
    if (in.bad()) return refuse("it cannot be read");
    return text;
}

namespace {

// An installed game keeps its data in <prefix>/share/hospital beside <prefix>/bin/hospital, wherever the
// prefix was put or moved; empty when this program runs from elsewhere (a build tree).
std::string installed_root() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    // Two steps up from the binary: /opt/x/bin/hospital gives /opt/x, hence /opt/x/share/hospital.
    // The build list inside it is the proof of an installation.
    fs::path root = exe.parent_path().parent_path() / "share" / "hospital";
    return fs::is_regular_file(root / "assets" / "build.json", ec) ? root.string() : std::string();
}

}  // namespace

std::string Assets::default_root() {
    static const std::string installed = installed_root();
    if (!installed.empty()) return installed;
    // Looked up on each call, unlike the installed root, which is worked out once. A variable set
    // to nothing counts as unset.
    if (const char* env = std::getenv("HOSPITAL_ASSETS"); env && *env) return env;
#ifdef HOSPITAL_SOURCE_DIR
    return HOSPITAL_SOURCE_DIR;
#else
    return ".";
#endif
}

std::string Assets::key(std::string_view name) {
    std::string k(name);
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
    return k;
}

Assets::Assets(std::string root, const std::vector<std::string>& folders) : root_(std::move(root)) {
    std::error_code ec;
    auto index = [&](const fs::path& dir, std::map<std::string, std::string>& into, const char* kind) {
        if (!fs::is_directory(dir, ec)) return;
        std::vector<fs::path> files;
        for (auto& e : fs::directory_iterator(dir, ec))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        // Directory order is unspecified; sorting fixes which of two clashing files wins and how
        // the problem reads.
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            std::string name = f.stem().string();
            // emplace keeps the entry already there, so the first file wins, and earlier folders
            // beat later ones. Ward.json and ward.json both have the key "ward": the capital sorts
            // first, so Ward.json stays and the other is only reported.
            auto [it, fresh] = into.emplace(key(name), f.string());
            if (!fresh)
                problems_.push_back(std::string(kind) + " \"" + name + "\" is defined twice: " + it->second +
                                    " and " + f.string());
            display_names_.emplace(key(name), name);
        }
    };
    for (const std::string& folder : folders) {
        // Joining an absolute folder drops root_, which is how folders outside the root work.
        index(fs::path(root_) / folder / "scenes", scenes_, "scene");
        index(fs::path(root_) / folder / "prefabs", prefabs_, "prefab");
    }
    auto build_file = fs::path(root_) / "assets" / "build.json";
    // An unreadable or absent build list is not reported as a problem; build_ simply stays empty.
    if (auto text = read_text_file(build_file.string())) {
        try {
            // The flags let parse errors throw, to be caught below, and allow comments in the
            // file.
            auto j = nlohmann::json::parse(*text, nullptr, true, true);
            for (auto& s : j.at("scenes")) {
                std::string n = s.get<std::string>();
                if (!scenes_.count(key(n)))
                    problems_.push_back(build_file.string() + ": scene \"" + n + "\" has no file");
                // Added even without a file, so later scenes keep the index their place in the
                // list gives them. If a later entry throws, those already added remain.
                build_.push_back(n);
            }
        } catch (const std::exception& e) {
            problems_.push_back(build_file.string() + ": " + e.what());
        }
    }
}

std::optional<std::string> Assets::scene_path(std::string_view name) const {
    // An in-memory text hides the indexed file even when it has no file of its own; falling
    // through would name a file whose content is not what scene_text() returns.
    if (scene_texts_.count(key(name))) {
        auto file = scene_text_files_.find(key(name));
        if (file == scene_text_files_.end()) return std::nullopt;
        return file->second;
    }
    auto it = scenes_.find(key(name));
    if (it == scenes_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Assets::prefab_path(std::string_view name) const {
    if (prefab_texts_.count(key(name))) return std::nullopt;
    auto it = prefabs_.find(key(name));
    if (it == prefabs_.end()) return std::nullopt;
    return it->second;
}

int Assets::build_index(std::string_view scene_name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (key(build_[i]) == key(scene_name)) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> Assets::canonical_scene_name(std::string_view name) const {
    std::string k = key(name);
    // display_names_ holds prefab names as well, so the scene maps decide whether the scene
    // exists.
    if (!scenes_.count(k) && !scene_texts_.count(k)) return std::nullopt;
    auto it = display_names_.find(k);
    return it != display_names_.end() ? it->second : std::string(name);
}

std::optional<std::string> Assets::scene_at(int index) const {
    if (index < 0 || index >= static_cast<int>(build_.size())) return std::nullopt;
    return build_[index];
}

// Indexed scenes come first, then in-memory ones, each group in key order; an indexed scene that a
// text replaces is skipped so that it is not listed twice.
std::vector<std::string> Assets::scene_names() const {
    std::vector<std::string> out;
    for (auto& [k, path] : scenes_)
        if (!scene_texts_.count(k)) out.push_back(fs::path(path).stem().string());
    for (auto& [k, text] : scene_texts_)
        out.push_back(display_names_.count(k) ? display_names_.at(k) : k);
    return out;
}

std::vector<std::string> Assets::prefab_names() const {
    std::vector<std::string> out;
    for (auto& [k, path] : prefabs_)
        out.push_back(fs::path(path).stem().string());
    return out;
}

void Assets::add_scene_text(std::string name, std::string json, std::string file) {
    std::string k = key(name);
    display_names_[k] = name;
    scene_texts_[k] = std::move(json);
    // Clears the path left by an earlier text of the same name, which scene_path() would otherwise
    // still report.
    if (file.empty())
        scene_text_files_.erase(k);
    else
        scene_text_files_[k] = std::move(file);
}

void Assets::add_prefab_text(std::string name, std::string json) {
    prefab_texts_[key(name)] = std::move(json);
}

std::optional<std::string> Assets::scene_text(std::string_view name) const {
    if (auto it = scene_texts_.find(key(name)); it != scene_texts_.end()) return it->second;
    // Reached only when no in-memory text matches, so the path is an indexed file. An unreadable
    // file gives nullopt, just as an unknown name does.
    if (auto p = scene_path(name)) return read_text_file(*p);
    return std::nullopt;
}

std::optional<std::string> Assets::prefab_text(std::string_view name) const {
    if (auto it = prefab_texts_.find(key(name)); it != prefab_texts_.end()) return it->second;
    if (auto p = prefab_path(name)) return read_text_file(*p);
    return std::nullopt;
}

}  // namespace engine
