// libFuzzer target over the readers of files the game is handed: scene files (with the game's prefabs),
// the JSON parser, the device settings, the service ids and scenarios. The first byte picks the reader,
// the rest is the file. Any crash, hang, sanitizer report or exception that escapes is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Scenario.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "game_areas.h"
#include "game_registry.h"
#include "platform/ServiceIds.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::shared_ptr<engine::Assets> assets = [] {
        engine::Log::set_echo(false);
        game::register_all();
        return game::load_assets(engine::Assets::default_root());
    }();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    switch (data[0] % 5) {
        case 0:
            engine::parse_json(text, error);
            break;
        case 1:
            platform::Settings::parse(text, "settings.json");
            break;
        case 2:
            platform::ServiceIds::parse(text, "services.json");
            break;
        case 3:
            app::Scenario::parse(text, "playthrough.json", error);
            break;
        default:
            engine::SceneLoader::check_scene(text, "fuzz.json", assets);
            break;
    }
    return 0;
}
