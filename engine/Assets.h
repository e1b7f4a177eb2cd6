#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where scene files, prefabs and the build list live: `<folder>/scenes/*.json` and `<folder>/prefabs/*.json`
// for each folder the program names, and `assets/build.json`, all under one root.
class Assets {
  public:
    Assets() = default;
    // Folders are relative to the root (or absolute); a folder without scenes/ or prefabs/ adds nothing.
    Assets(std::string root, const std::vector<std::string>& folders);

    const std::string& root() const { return root_; }
    // The file a scene is read from, by name, letter case ignored: a text added in memory replaces the
    // indexed file, and has a file only when it was given one.
    std::optional<std::string> scene_path(std::string_view name) const;
    std::optional<std::string> prefab_path(std::string_view name) const;
    // Scene names in build order (the build list).
    const std::vector<std::string>& build_list() const { return build_; }
    int build_index(std::string_view scene_name) const;
    // The scene's own spelling of a name given in any letter case; nullopt when no such scene exists.
    std::optional<std::string> canonical_scene_name(std::string_view name) const;
    std::optional<std::string> scene_at(int build_index) const;
    std::vector<std::string> scene_names() const;
    std::vector<std::string> prefab_names() const;
    // Problems found while indexing (a bad build list, a duplicate name).
    const std::vector<std::string>& problems() const { return problems_; }

    // A scene or prefab known only in memory (fixtures), or read from `file` outside the index; it replaces
    // an indexed one of the same name.
    void add_scene_text(std::string name, std::string json, std::string file = {});
    void add_prefab_text(std::string name, std::string json);
    std::optional<std::string> scene_text(std::string_view name) const;
    std::optional<std::string> prefab_text(std::string_view name) const;
    void set_build_list(std::vector<std::string> names) { build_ = std::move(names); }

    // Where the game's data is: <prefix>/share/hospital beside an installed binary's <prefix>/bin, else
    // HOSPITAL_ASSETS when set, else the checkout the program was built from.
    static std::string default_root();

  private:
    static std::string key(std::string_view name);
    std::string root_;
    std::map<std::string, std::string> scenes_;   // lower-case name -> file
    std::map<std::string, std::string> prefabs_;  // lower-case name -> file
    std::map<std::string, std::string> scene_texts_;
    std::map<std::string, std::string> scene_text_files_;
    std::map<std::string, std::string> prefab_texts_;
    std::map<std::string, std::string> display_names_;
    std::vector<std::string> build_;
    std::vector<std::string> problems_;
};

// No file the game reads is larger: a device or a runaway file is refused instead of filling memory.
constexpr size_t kMaxTextFileBytes = 16 * 1024 * 1024;

// Reads a whole text file; nullopt when it cannot be read, is a folder or is larger than
// kMaxTextFileBytes, with why in `why` when given.
std::optional<std::string> read_text_file(const std::string& path, std::string* why = nullptr);

}  // namespace engine
