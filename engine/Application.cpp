/*
 * Backs the static application calls with one process-wide record of plain values, reached through
 * settings(). Frame rate and orientation are not held there: they pass straight to the current
 * engine and to Screen, so resetting the record does not touch them. The other setters just store
 * a value to be read back, and quit() likewise raises a flag to be polled.
 */
#include "engine/Application.h"

#include "engine/Engine.h"
#include "engine/RunStatics.h"
#include "engine/Trace.h"

namespace engine {

namespace {

struct Settings {
    bool keep_awake = false;
    std::string product_name = "Hospital";
    std::string identifier = "org.hospital.game";
    std::string persistent_data_path = ".";
    std::string temporary_cache_path = ".";
    bool quit = false;
};

Settings& settings() {
    static Settings s;
    // Runs once, on the first access, to register the reset; the comma expression gives the bool
    // its value. The reset assigns to s in place, so references handed out by product_name() and
    // its like stay bound while their text changes.
    static bool registered = (RunStatics::add("engine::Application", [] { s = Settings{}; }), true);
    (void)registered;
    return s;
}

}  // namespace

int Application::target_frame_rate() {
    return Engine::current().target_frame_rate();
}
void Application::set_target_frame_rate(int fps) {
    Engine::current().set_target_frame_rate(fps);
}

bool Application::keep_screen_awake() {
    return settings().keep_awake;
}
void Application::set_keep_screen_awake(bool on) {
    settings().keep_awake = on;
}

ScreenOrientation Application::orientation() {
    return Screen::orientation();
}
void Application::set_orientation(ScreenOrientation o) {
    Screen::set_orientation(o);
}

const std::string& Application::product_name() {
    return settings().product_name;
}
void Application::set_product_name(std::string name) {
    settings().product_name = std::move(name);
}
const std::string& Application::identifier() {
    return settings().identifier;
}
void Application::set_identifier(std::string id) {
    settings().identifier = std::move(id);
}

const std::string& Application::persistent_data_path() {
    return settings().persistent_data_path;
}
void Application::set_persistent_data_path(std::string path) {
    settings().persistent_data_path = std::move(path);
}
const std::string& Application::temporary_cache_path() {
    return settings().temporary_cache_path;
}
void Application::set_temporary_cache_path(std::string path) {
    settings().temporary_cache_path = std::move(path);
}

void Application::quit() {
    // Tested before the flag is raised, so repeated calls leave one trace entry until a reset
    // clears the flag.
    if (!settings().quit) Trace::current().record("app", "quit");
    settings().quit = true;
}
bool Application::quit_requested() {
    return settings().quit;
}

}  // namespace engine
