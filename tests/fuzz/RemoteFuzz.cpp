// The game started with odd remote values: from the splash screen to the main menu, where the services
// fetch them and the game reads them. The input is "KEY=VALUE" lines, so every input is a start.
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Scenario.h"
#include "engine/JsonText.h"
#include "game/game_registry.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        game::register_all();
        return true;
    }();
    (void)registered;
    nlohmann::json values = nlohmann::json::object();
    std::istringstream lines(fuzz::text_of(data, size));
    for (std::string line; std::getline(lines, line);) {
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        // JSON strings hold UTF-8 only; the service would hand over text, not bytes, anyway.
        values[engine::escape_invalid_utf8(line.substr(0, equals))] =
            engine::escape_invalid_utf8(line.substr(equals + 1));
    }
    app::Scenario scenario;
    scenario.label = "fuzz.json";
    scenario.start = "Splash";
    scenario.settings = {{"online", true}, {"remote_config", {{"values", values}}}};
    scenario.steps.push_back({"wait", {{"wait", 8}}, 1});
    app::run_scenario(scenario, app::ScenarioOptions{});
    return 0;
}
