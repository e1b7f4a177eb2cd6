#include "app/Launch.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

namespace app {

namespace fs = std::filesystem;

std::string default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "hospital").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "hospital").string();
    return "hospital-data";
}

std::string store_path(const std::string& data_dir) {
    return (fs::path(data_dir) / "store.sqlite").string();
}

std::string default_settings_path(const std::string& assets_root) {
    auto p = fs::path(assets_root) / "assets" / "settings.json";
    std::error_code ec;
    return fs::is_regular_file(p, ec) ? p.string() : std::string();
}

platform::Settings load_settings(const std::string& path, const nlohmann::json& overlay) {
    nlohmann::json doc = nlohmann::json::object();
    std::string label = path.empty() ? "settings" : path;
    if (!path.empty()) {
        auto text = engine::read_text_file(path);
        if (!text) {
            engine::log_warning(path + ": settings file cannot be read; using the default settings");
        } else {
            try {
                doc = nlohmann::json::parse(*text, nullptr, true, true);
            } catch (const nlohmann::json::parse_error&) {
                // Reports the line; the defaults stand.
                return platform::Settings::parse(*text, path);
            }
        }
    }
    if (overlay.is_object()) {
        if (!doc.is_object()) doc = nlohmann::json::object();
        doc.merge_patch(overlay);
    }
    return platform::Settings::from_json(doc, label);
}

std::string settings_file_problem(const std::string& path) {
    auto text = engine::read_text_file(path);
    if (!text) return path + ": settings file cannot be read; using the default settings";
    try {
        nlohmann::json doc = nlohmann::json::parse(*text, nullptr, true, true);
        if (doc.is_discarded()) return path + ": settings are not valid JSON; using the default settings";
    } catch (const nlohmann::json::parse_error& e) {
        size_t at = e.byte == 0 ? 0 : e.byte - 1;
        int line =
            1 + static_cast<int>(std::count(
                    text->begin(), text->begin() + static_cast<long>(std::min(at, text->size())), '\n'));
        return path + ": line " + std::to_string(line) +
               ": settings are not valid JSON; using the default settings";
    }
    return "";
}

void add_scene_files(engine::Assets& assets, const std::string& dir) {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        if (auto text = engine::read_text_file(e.path().string()))
            assets.add_scene_text(e.path().stem().string(), std::move(*text));
    }
}

}  // namespace app
