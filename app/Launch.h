#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Assets.h"
#include "platform/Settings.h"

namespace app {

// What every verb sets up the same way: where the store lives, which settings apply, fixture scenes.

// $XDG_DATA_HOME/hospital, else ~/.local/share/hospital, else ./hospital-data.
std::string default_data_dir();
// The store file in a data folder.
std::string store_path(const std::string& data_dir);
// <root>/assets/settings.json when it exists, else "" (the defaults).
std::string default_settings_path(const std::string& assets_root);
// The settings file (empty path or a missing file: the defaults, a missing file with a warning; invalid
// JSON: the defaults, with an error naming the line), with `overlay` merged over it.
platform::Settings load_settings(const std::string& path, const nlohmann::json& overlay = nullptr);
// Why a settings file will not be used as written ("" when it reads well): it cannot be read, or it is not
// valid JSON (naming the line).
std::string settings_file_problem(const std::string& path);
// Adds every *.json file of a folder as a scene named after the file.
void add_scene_files(engine::Assets& assets, const std::string& dir);

}  // namespace app
