// The device settings file: read, then the simulated services run on it for a few seconds of game time and
// every remote value is read as the game reads them.
#include "engine/testing/Sim.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Settings settings = platform::Settings::parse(fuzz::text_of(data, size), "settings.json");
    engine::testing::Sim sim;
    platform::RemoteConfig& remote = platform::install(sim.engine(), settings).remote_config();
    remote.fetch(0, [&remote](bool) { remote.activate([](bool) {}); });
    sim.run(3);
    for (const auto& entry : settings.remote_config.values) {
        platform::ConfigValue value = remote.get_value(entry.first);
        value.as_bool();
        value.as_long();
        value.as_double();
    }
    return 0;
}
