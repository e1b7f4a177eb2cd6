#include "app/Check.h"

#include <filesystem>
#include <map>

#include "app/Autoplay.h"
#include "app/Launch.h"
#include "app/Layout.h"
#include "app/Scenario.h"
#include "engine/SceneLoader.h"
#include "engine/audio/ClipNames.h"
#include "engine/audio/SoundTable.h"
#include "game/game_areas.h"

namespace app {

namespace {

// Scene names a playthrough relies on that no scene file has.
std::vector<std::string> unknown_scenes(const Scenario& sc, const engine::Assets& assets) {
    std::vector<std::string> out;
    auto need = [&](const std::string& name, const std::string& file, int line, const char* what) {
        if (!assets.canonical_scene_name(name))
            out.push_back(file + ": line " + std::to_string(line) + ": " + what + " \"" + name +
                          "\" has no scene file");
    };
    need(sc.start, sc.label, 1, "start scene");
    for (size_t i = 0; i < sc.steps.size(); ++i) {
        const auto& step = sc.steps[i];
        if (step.action == "until_scene")
            need(step.data["until_scene"].get<std::string>(), sc.file_of(i), step.line, "scene");
        if (step.action == "expect" && step.data["expect"].contains("scene"))
            need(step.data["expect"]["scene"].get<std::string>(), sc.file_of(i), step.line, "expected scene");
    }
    return out;
}

// Longer lines in scene and prefab files are objects to break up, one member a line (the compact form), or
// subtrees to make prefabs of.
constexpr size_t kMaxSceneLine = 400;

// Every scene and prefab line over the limit, counted in characters.
std::vector<std::string> long_lines(const engine::Assets& assets) {
    std::vector<std::string> out;
    auto scan = [&](const std::string& file, const std::string& text) {
        int line = 1;
        size_t length = 0;
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == '\n') {
                if (length > kMaxSceneLine)
                    out.push_back(file + ": line " + std::to_string(line) + ": " + std::to_string(length) +
                                  " characters, over the " + std::to_string(kMaxSceneLine) +
                                  " a line may have");
                ++line;
                length = 0;
            } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                ++length;  // the first byte of a character
            }
        }
    };
    for (auto& name : assets.scene_names())
        if (auto text = assets.scene_text(name)) scan(assets.scene_path(name).value_or(name), *text);
    for (auto& name : assets.prefab_names())
        if (auto text = assets.prefab_text(name)) scan(assets.prefab_path(name).value_or(name), *text);
    return out;
}

// Clips the scenes play that no words of the sound table match (they would be bare tones), and the table's
// own problems. `first_file`: each clip with the scene file that plays it first.
std::vector<std::string> unknown_sounds(const std::map<std::string, std::string>& first_file,
                                        const std::string& root) {
    std::vector<std::string> out;
    auto table = engine::SoundTable::of_root(root, out);
    for (const auto& [clip, file] : first_file)
        if (!table->find(clip))
            out.push_back(file + ": sound \"" + clip + "\" matches no words of assets/sounds.json or " +
                          "<area>/sounds.json");
    return out;
}

// What each scene shows at its start that a child could not see or reach: buttons over each other, texts cut
// or off the screen (app/Layout.h).
std::vector<std::string> layout_report(const std::string& root, const std::vector<std::string>& scene_dirs) {
    return scene_layout_problems(root, scene_dirs);
}

}  // namespace

// `earlier`: problems found before the scenes were read; `later`: those of the scenes as they play.
static int check_with(const std::shared_ptr<engine::Assets>& assets,
                      const std::vector<std::string>& playthroughs, const std::vector<std::string>& earlier,
                      std::ostream& out, const std::vector<std::string>& later = {}) {
    int problems = 0;
    auto report = [&](const std::string& line) {
        out << line << "\n";
        ++problems;
    };
    for (auto& p : earlier)
        report(p);
    for (auto& p : assets->problems())
        report(p);
    int scenes = 0;
    std::map<std::string, std::string> clips;
    std::vector<std::string> scene_clips;
    engine::collect_clip_names(&scene_clips);
    for (auto& name : assets->scene_names()) {
        ++scenes;
        auto text = assets->scene_text(name);
        std::string file = assets->scene_path(name).value_or(name);
        if (!text) {
            report(file + ": cannot be read");
            continue;
        }
        // The loader reports instead of throwing; should anything still escape it, it is one more problem.
        try {
            for (auto& e : engine::SceneLoader::check_scene(*text, file, assets))
                report(e);
        } catch (const std::exception& e) {
            report(file + ": could not be checked (" + e.what() + ")");
        }
        for (auto& clip : scene_clips)
            clips.emplace(clip, file);
        scene_clips.clear();
    }
    for (auto& p : long_lines(*assets))
        report(p);
    engine::collect_clip_names(nullptr);
    for (auto& e : unknown_sounds(clips, assets->root()))
        report(e);
    for (auto& path : playthroughs) {
        std::string error;
        auto sc = Scenario::load(path, error);
        if (!sc) {
            report(error);
            continue;
        }
        for (auto& e : unknown_scenes(*sc, *assets))
            report(e);
    }
    for (auto& p : later)
        report(p);
    out << scenes << " scenes and " << playthroughs.size() << " playthroughs checked, " << problems
        << " problems\n";
    return problems;
}

int check(const std::shared_ptr<engine::Assets>& assets, const std::vector<std::string>& playthroughs,
          std::ostream& out) {
    return check_with(assets, playthroughs, {}, out);
}

int check_all(const std::string& root, const std::vector<std::string>& scene_dirs, std::ostream& out) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    std::error_code ec;
    // Which copy of the game's data is checked: an installed one, HOSPITAL_ASSETS or the checkout.
    out << "assets: " << root << "\n";
    if (!fs::is_directory(root, ec)) problems.push_back(root + ": no such assets folder");
    auto assets = game::load_assets(root);
    if (fs::is_directory(root, ec) && assets->scene_names().empty())
        problems.push_back(root + ": no scene files in this assets folder");
    if (assets->build_list().empty()) {
        problems.push_back((fs::path(root) / "assets" / "build.json").string() +
                           ": the build list names no scene, so play has no first scene");
    }
    for (auto& dir : scene_dirs) {
        if (!fs::is_directory(dir, ec))
            problems.push_back(dir + ": no such scene folder");
        else
            add_scene_files(*assets, dir);
    }
    std::vector<std::string> files;
    for (auto& p : find_playthroughs(root))
        files.push_back(p.path);
    return check_with(assets, files, problems, out, layout_report(root, scene_dirs));
}

}  // namespace app
