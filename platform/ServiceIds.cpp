/*
 * Reads the service keys and addresses from JSON and falls back to empty values instead of
 * failing. load() fetches the text and hands it to parse(), which checks the outer object and then
 * pulls out each entry through an IdReader. A file that is missing, unparsable or not an object
 * gives an empty ServiceIds, while a bad entry empties only itself and the rest is still read.
 */
#include "platform/ServiceIds.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "platform/OpenUrl.h"

namespace platform {

namespace {

using nlohmann::json;

// Reads single entries and puts the label and the dotted path, such as "max.sdk_key", in its
// warnings so that the bad entry can be found.
class IdReader {
  public:
    explicit IdReader(std::string label) : label_(std::move(label)) {}

    std::string text(const json& o, const char* key, const std::string& path) const {
        // A missing or null entry is left empty without a warning; only a wrong type is reported.
        // The contains() test must come first, since [] on a const object requires the key to
        // exist.
        if (!o.is_object() || !o.contains(key) || o[key].is_null()) return {};
        if (!o[key].is_string()) {
            engine::log_warning(label_ + ": \"" + path + key + "\" must be text; left empty");
            return {};
        }
        return o[key].get<std::string>();
    }

    // Addresses must be ones that OpenUrl accepts; anything else is left empty.
    std::string address(const json& o, const char* key, const std::string& path) const {
        std::string a = text(o, key, path);
        if (!a.empty() && !OpenUrl::is_safe_url(a)) {
            engine::log_warning(label_ + ": \"" + path + key +
                                "\" is no http, https or market address; left empty");
            return {};
        }
        return a;
    }

    void network(const json& j, const char* key, NetworkIds& n) const {
        // Without this block the ids keep their empty defaults.
        if (!j.contains(key)) return;
        const json& o = j[key];
        std::string path = std::string(key) + ".";
        n.sdk_key = text(o, "sdk_key", path);
        n.app_id = text(o, "app_id", path);
        for (int i = 0; i < kAdFormatCount; ++i) {
            const char* f = to_string(static_cast<AdFormat>(i));
            // The loop index is the AdFormat value, so each id lands where NetworkIds::unit() and
            // test_unit() look it up. The is_object() test guards the [] access when the block is
            // some other JSON type.
            if (o.is_object() && o.contains("units")) n.units[i] = text(o["units"], f, path + "units.");
            if (o.is_object() && o.contains("test_units"))
                n.test_units[i] = text(o["test_units"], f, path + "test_units.");
        }
    }

  private:
    std::string label_;
};

}  // namespace

ServiceIds ServiceIds::load(const std::string& path) {
    auto text = engine::read_text_file(path);
    if (!text) {
        engine::log_warning("ServiceIds: " + path + " not found; services have no keys or addresses");
        return {};
    }
    return parse(*text, path);
}

ServiceIds ServiceIds::parse(const std::string& text, const std::string& label) {
    std::string error;
    std::optional<json> parsed = engine::parse_json(text, error);
    if (!parsed) {
        engine::log_error("ServiceIds: " + label + ": " + error + "; services have no keys or addresses");
        return {};
    }
    const json& j = *parsed;
    if (!j.is_object()) {
        engine::log_error("ServiceIds: " + label +
                          " must hold an object; services have no keys or addresses");
        return {};
    }
    IdReader r("ServiceIds: " + label);
    ServiceIds ids;
    ids.package_id = r.text(j, "package_id", "");
    ids.product_name = r.text(j, "product_name", "");
    r.network(j, "max", ids.max);
    r.network(j, "admob", ids.admob);
    if (j.contains("attribution")) {
        ids.attribution_dev_key = r.text(j["attribution"], "dev_key", "attribution.");
        ids.attribution_app_id = r.text(j["attribution"], "app_id", "attribution.");
    }
    if (j.contains("pages")) {
        const json& p = j["pages"];
        ids.store_page = r.address(p, "store", "pages.");
        ids.developer_page = r.address(p, "developer", "pages.");
        ids.privacy_page = r.address(p, "privacy", "pages.");
        ids.store_app_details = r.address(p, "store_app_details", "pages.");
        ids.rate_page = r.address(p, "rate", "pages.");
    }
    std::string feed = r.address(j, "cross_promotion_feed", "");
    // address() also lets market addresses through, which cannot be fetched as a feed, so the
    // scheme is tested again. An empty feed stays nullopt silently.
    if (feed.rfind("http://", 0) == 0 || feed.rfind("https://", 0) == 0)
        ids.cross_promotion_feed = feed;
    else if (!feed.empty())
        engine::log_warning("ServiceIds: " + label +
                            ": \"cross_promotion_feed\" must be an http or https address; no feed");
    return ids;
}

std::string ServiceIds::default_path(const std::string& assets_root) {
    // An empty root means the working directory: "./assets/services.json".
    return (assets_root.empty() ? std::string(".") : assets_root) + "/assets/services.json";
}

}  // namespace platform
