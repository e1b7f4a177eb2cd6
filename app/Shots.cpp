/*
 * Creates the picture's folder when the path has one, then draws the frame with a renderer made
 * for this one call and saves it as PNG.
 */
#include "app/Shots.h"

#include <filesystem>

#include "engine/render/SceneRenderer.h"

namespace app {

bool write_shot(engine::Engine& engine, const std::string& path, std::string* error) {
    std::error_code ec;
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        if (error) *error = folder.string() + ": " + ec.message();
        return false;
    }
    engine::render::SceneRenderer renderer;
    return renderer.capture(engine).save_png(path, error);
}

}  // namespace app
