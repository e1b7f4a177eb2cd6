/*
 * Keeps the ordered list of sorting layer names, where a name's index is its draw rank. The public
 * calls go through loaded(), which reads the list from the assets root on first use and again when
 * that root changes. Both the file and set() feed one shared table, so the latest of them wins.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"

namespace engine {

namespace {

constexpr const char* kDefault = "Default";

struct Table {
    bool read = false;
    std::string root;
    std::vector<std::string> names{kDefault};
};

Table& table() {
    static Table t;
    // The static initialiser registers the reset once, on the first call; the reset puts back an
    // unread table.
    static bool registered = (RunStatics::add("engine::SortingLayers", [] { t = Table{}; }), true);
    (void)registered;
    return t;
}

std::vector<std::string> with_default(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.insert(names.begin(), kDefault);
    return names;
}

Table& loaded() {
    Table& t = table();
    Engine* e = Engine::current_or_null();
    std::string root = e ? e->assets().root() : Assets::default_root();
    // A changed root falls through and replaces the names, including those given to set().
    if (t.read && t.root == root) return t;
    t.read = true;
    t.root = root;
    t.names = {kDefault};
    std::string file = root + "/assets/sorting_layers.json";
    auto text = read_text_file(file);
    if (!text) return t;
    // Parsing without exceptions and with comments allowed: broken text gives a discarded value,
    // which is no array and ends in the warning below.
    Json doc = Json::parse(*text, nullptr, false, true);
    if (!doc.is_array()) {
        log_warning("SortingLayers: " + file + " should be a list of layer names; using \"Default\" only");
        return t;
    }
    std::vector<std::string> names;
    for (auto& n : doc)
        if (n.is_string() && std::find(names.begin(), names.end(), n.get<std::string>()) == names.end())
            names.push_back(n.get<std::string>());
    t.names = with_default(std::move(names));
    return t;
}

}  // namespace

const std::vector<std::string>& SortingLayers::names() {
    return loaded().names;
}

void SortingLayers::set(std::vector<std::string> names) {
    // Loading first marks the table as read, so the next names() doesn't overwrite this list from
    // the file.
    Table& t = loaded();
    t.names = with_default(std::move(names));
}

int SortingLayers::value(std::string_view name) {
    const auto& n = names();
    auto it = std::find(n.begin(), n.end(), name);
    // with_default() guarantees a match here. With Background, Default, Foreground, an unknown
    // name gives 1.
    if (it == n.end()) it = std::find(n.begin(), n.end(), kDefault);
    return static_cast<int>(it - n.begin());
}

}  // namespace engine
