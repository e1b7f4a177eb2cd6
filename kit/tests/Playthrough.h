#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Scenario.h"

// Reading a hospital's playthrough runs. The playthrough's own store entries are traced before the first
// scene, so "written" below means written by the game itself.
namespace kittest {

// Plays <area>/playthroughs/<file> on the game with every area registered.
app::ScenarioResult play_through(const std::string& area, const std::string& file);

// The scenes in load order, from the first load of `from` on when it is given (none if it never loads).
std::vector<std::string> scenes(const app::ScenarioResult& r, const std::string& from = "");
std::string last_scene(const app::ScenarioResult& r);

// Every key the game wrote, in order, repeats included.
std::vector<std::string> keys_written(const app::ScenarioResult& r);
// Only those starting with `prefix` and ending with `suffix`.
std::vector<std::string> keys_written(const app::ScenarioResult& r, const std::string& prefix,
                                      const std::string& suffix = "");
// The values the game wrote to `key`, in order.
std::vector<nlohmann::json> values_written(const app::ScenarioResult& r, const std::string& key);
bool wrote(const app::ScenarioResult& r, const std::string& key);
// Whether the game's last write to `key` was 1.
bool wrote_one(const app::ScenarioResult& r, const std::string& key);
// The key's last value in the whole run, the playthrough's own entries included; null if never written.
const nlohmann::json* last_key(const app::ScenarioResult& r, const std::string& key);

// The (name, value) parameters of every analytics event called `event`, in order.
std::vector<std::pair<std::string, nlohmann::json>> event_params(const app::ScenarioResult& r,
                                                                 const std::string& event);

// Fails the test once for each error the game logged.
void expect_no_errors(const app::ScenarioResult& r);

}  // namespace kittest
