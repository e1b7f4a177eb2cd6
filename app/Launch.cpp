/*
 * Works out where a run keeps its store and which settings it starts with, and adds loose scene
 * files to the assets. Environment variables choose the data folder, and a settings file with an
 * optional overlay becomes one platform::Settings. An unreadable settings file gives a warning and
 * the defaults, not a failure.
 */
#include "app/Launch.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/JsonText.h"
#include "engine/Log.h"

namespace app {

namespace fs = std::filesystem;

std::string default_data_dir() {
    // A variable that is set but empty counts as unset.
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
        std::string why;
        auto text = engine::read_text_file(path, &why);
        if (!text) {
            engine::log_warning(path + ": settings file cannot be read (" + why +
                                "); using the default settings");
        } else {
            std::string error;
            std::optional<nlohmann::json> parsed = engine::parse_json(*text, error);
            // Reports the line; the defaults stand.
            if (!parsed) return platform::Settings::parse(*text, path);
            doc = std::move(*parsed);
        }
    }
    // The default overlay is null, which is no object, so the file's settings pass through
    // unchanged.
    if (overlay.is_object()) {
        if (!doc.is_object()) doc = nlohmann::json::object();
        // Merges by key: {"a": {"x": 1, "y": 2}} patched with {"a": {"x": 5}} keeps y, and a null
        // in the overlay removes its key.
        doc.merge_patch(overlay);
    }
    return platform::Settings::from_json(doc, label);
}

// Makes the same two checks as load_settings but returns the message instead of logging it, and
// builds no settings.
std::string settings_file_problem(const std::string& path) {
    std::string why;
    auto text = engine::read_text_file(path, &why);
    if (!text) return path + ": settings file cannot be read (" + why + "); using the default settings";
    std::string error;
    if (!engine::parse_json(*text, error))
        return engine::escape_invalid_utf8(path) + ": " + error + "; using the default settings";
    return "";
}

void add_scene_files(engine::Assets& assets, const std::string& dir) {
    std::error_code ec;
    // A folder that cannot be opened adds nothing, as ec takes the error.
    for (auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        if (auto text = engine::read_text_file(e.path().string()))
            assets.add_scene_text(e.path().stem().string(), std::move(*text), e.path().string());
    }
}

}  // namespace app
