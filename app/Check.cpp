#include "app/Check.h"

#include "engine/Assets.h"
#include "engine/SceneLoader.h"

namespace app {

int check_all(const std::string& root, std::ostream& out) {
    auto assets = std::make_shared<engine::Assets>(root);
    int problems = 0;
    for (auto& p : assets->problems()) {
        out << p << "\n";
        ++problems;
    }
    int scenes = 0;
    for (auto& name : assets->scene_names()) {
        ++scenes;
        auto text = assets->scene_text(name);
        std::string file = assets->scene_path(name).value_or(name);
        if (!text) {
            out << file << ": cannot be read\n";
            ++problems;
            continue;
        }
        for (auto& e : engine::SceneLoader::check_scene(*text, file, assets)) {
            out << e << "\n";
            ++problems;
        }
    }
    out << scenes << " scenes checked, " << problems << " problems\n";
    return problems;
}

}  // namespace app
