/*
 * Hands out placeholder sprites by resource path from one process-wide catalogue. The JSON file is
 * read on the first lookup and again when the assets root changes; paths it does not list are
 * added with default values as they are asked for. Loading and defining both go through
 * loaded_catalogue(), so the file's entries are in place before either touches the map.
 */
#include "engine/render/Sprites.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunStatics.h"

namespace engine {

namespace {

struct Catalogue {
    bool read = false;
    std::string root;
    std::map<std::string, Sprite, std::less<>> sprites;
};

Catalogue& catalogue() {
    static Catalogue c;
    // Registers the reset once, on first use. The callback puts back an empty catalogue with read
    // false, so the next lookup reads the file again.
    static bool registered = (RunStatics::add("engine::Sprites", [] { c = Catalogue{}; }), true);
    (void)registered;
    return c;
}

std::optional<Vector2> read_pair(const Json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return std::nullopt;
    return Vector2{j[0].get<float>(), j[1].get<float>()};
}

void read_catalogue(Catalogue& c, const std::string& root) {
    // Set before the file is opened, so a missing or malformed file is not tried again on every
    // lookup under the same root.
    c.read = true;
    c.root = root;
    c.sprites.clear();
    std::string file = root + "/assets/sprites.json";
    auto text = read_text_file(file);
    if (!text) return;
    // The flags turn exceptions off and allow comments in the file. A syntax error gives a
    // discarded value, which fails the object test below.
    Json doc = Json::parse(*text, nullptr, false, true);
    if (!doc.is_object()) {
        log_warning("Sprites: " + file + " is not a JSON object; sprites keep their default size");
        return;
    }
    for (auto& [path, entry] : doc.items()) {
        // An object without "size" is passed on whole and, not being an array, is rejected like
        // any other bad pair.
        std::optional<Vector2> size =
            read_pair(entry.is_object() && entry.contains("size") ? entry["size"] : entry);
        if (!size) {
            log_warning("Sprites: " + file + ": \"" + path + "\" needs a size [w, h]");
            continue;
        }
        Vector2 pivot{0.5f, 0.5f};
        float ppu = Sprite::kPixelsPerUnit;
        if (entry.is_object()) {
            if (entry.contains("pivot")) pivot = read_pair(entry["pivot"]).value_or(pivot);
            if (entry.contains("pixels_per_unit") && entry["pixels_per_unit"].is_number())
                ppu = entry["pixels_per_unit"].get<float>();
        }
        c.sprites[path] = Sprite::placeholder(path, *size, pivot, ppu);
    }
}

Catalogue& loaded_catalogue() {
    Catalogue& c = catalogue();
    Engine* e = Engine::current_or_null();
    std::string root = e ? e->assets().root() : Assets::default_root();
    // A new root drops the whole map, entries added by define() included.
    if (!c.read || c.root != root) read_catalogue(c, root);
    return c;
}

}  // namespace

Sprite Sprites::load(std::string_view path) {
    if (path.empty()) return {};
    Catalogue& c = loaded_catalogue();
    if (auto it = c.sprites.find(path); it != c.sprites.end()) return it->second;
    Sprite s = Sprite::placeholder(std::string(path));
    // Stored so that the next load of this path returns a copy sharing the same data, which is
    // what makes the two compare equal.
    c.sprites.emplace(std::string(path), s);
    return s;
}

void Sprites::define(const std::string& path, Vector2 size_px, Vector2 pivot, float pixels_per_unit) {
    // The file must be read first, or the first later load would clear this entry. Sprites already
    // handed out keep their old data.
    loaded_catalogue().sprites[path] = Sprite::placeholder(path, size_px, pivot, pixels_per_unit);
}

}  // namespace engine
