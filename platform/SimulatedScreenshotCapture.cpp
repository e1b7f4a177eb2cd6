/*
 * Writes a screenshot file and reports its path, or nullopt on failure, through the queue. capture
 * checks the name and fixes the path at once; the queued callback creates the folder and lets
 * capturer_ write the image, or write_placeholder if no capturer is set. Folders come from the
 * settings, with ones under the system's temporary folder as fallback. The object must still exist
 * when the callback runs.
 */
#include "platform/SimulatedScreenshotCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <exception>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Trace.h"
#include "platform/CallbackQueue.h"

namespace platform {

namespace {
namespace fs = std::filesystem;

std::string temp_folder(const char* name) {
    // The error_code overload reports a missing temporary folder without throwing; the current
    // folder then serves as base.
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = ".";
    return (base / "hospital" / name).string();
}

// A plain file name: no folders, no way out of the capture folder.
bool plain_file_name(const std::string& name) {
    // A zero character would cut the path short at c_str(), so that another file than the one
    // named would be written.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}
}  // namespace

SimulatedScreenshotCapture::SimulatedScreenshotCapture(CallbackQueue& queue, const Settings& settings)
    : queue_(queue), settings_(settings) {}

std::string SimulatedScreenshotCapture::folder() const {
    return settings_.screenshot.folder.empty() ? temp_folder("screenshots") : settings_.screenshot.folder;
}

std::string SimulatedScreenshotCapture::cache_folder() const {
    return settings_.screenshot.cache_folder.empty() ? temp_folder("cache")
                                                     : settings_.screenshot.cache_folder;
}

bool SimulatedScreenshotCapture::write_placeholder(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 128, 128, 128, 255));
    // IMG_SavePNG returns 0 on success. The surface is freed either way.
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void SimulatedScreenshotCapture::capture(const std::string& file_name, int super_size, Callback done) {
    engine::Trace::current().record("screenshot", "capture",
                                    {{"file", file_name}, {"super_size", super_size}});
    if (!plain_file_name(file_name)) {
        engine::log_warning("screenshot: \"" + file_name + "\" is no plain file name; nothing captured");
        queue_.post(0, "screenshot.capture", [done = std::move(done)] {
            if (done) done(std::nullopt);
        });
        return;
    }
    std::string path = (fs::path(folder()) / file_name).string();
    queue_.post(0, "screenshot.capture", [this, path, super_size, done = std::move(done)] {
        // Stays false if the capturer throws a std::exception, so that done still gets its
        // nullopt.
        bool ok = false;
        try {
            std::error_code ec;
            fs::create_directories(fs::path(path).parent_path(), ec);
            // A super_size of 0 or below is raised to 1; the placeholder ignores it, being a
            // single grey pixel.
            ok = capturer_ ? capturer_(path, std::max(1, super_size)) : write_placeholder(path);
        } catch (const std::exception& e) {
            engine::log_error(std::string("screenshot: capture failed: ") + e.what());
        }
        engine::Trace::current().record("screenshot", "captured", {{"path", path}, {"ok", ok}});
        if (!ok) engine::log_warning("screenshot: could not write " + path);
        if (done) done(ok ? std::optional<std::string>(path) : std::nullopt);
    });
}

}  // namespace platform
