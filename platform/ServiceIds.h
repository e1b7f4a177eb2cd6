#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/AdTypes.h"

namespace platform {

struct NetworkIds {
    std::string sdk_key;
    std::string app_id;
    std::array<std::string, kAdFormatCount> units{};
    // The network's published test units, used in test mode.
    std::array<std::string, kAdFormatCount> test_units{};

    const std::string& unit(AdFormat f) const { return units[static_cast<size_t>(f)]; }
    const std::string& test_unit(AdFormat f) const { return test_units[static_cast<size_t>(f)]; }
};

// Keys, unit ids and outside addresses of the services, from assets/services.json. Missing or bad entries
// read empty (no address: nothing to open or fetch), so a broken file never breaks the game.
struct ServiceIds {
    std::string package_id;
    std::string product_name;
    NetworkIds max;
    NetworkIds admob;
    std::string attribution_dev_key;
    std::string attribution_app_id;
    std::string store_page;
    std::string developer_page;
    std::string privacy_page;
    // The store's app-details address; a package id is appended to it.
    std::string store_app_details;
    std::string rate_page;
    std::optional<std::string> cross_promotion_feed;

    static ServiceIds load(const std::string& path);
    static ServiceIds parse(const std::string& text, const std::string& label);
    // assets/services.json under an assets root.
    static std::string default_path(const std::string& assets_root);
};

}  // namespace platform
