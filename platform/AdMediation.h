#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "platform/AdTypes.h"

namespace platform {

// The ad mediation SDK ("max"): app-open ads, interstitials and rewarded ads by unit id, banners and medium
// rectangles by unit id and anchor. Events arrive per format in later frames.
class AdMediation {
  public:
    struct Events {
        std::function<void(const AdInfo&)> loaded;
        std::function<void(const std::string& unit, const AdError&)> load_failed;
        std::function<void(const AdInfo&)> displayed;
        std::function<void(const AdInfo&, const AdError&)> display_failed;
        std::function<void(const AdInfo&)> hidden;
        std::function<void(const AdInfo&)> clicked;
        std::function<void(const AdInfo&, const Reward&)> reward_received;
        std::function<void(const AdInfo&)> revenue_paid;
    };

    virtual ~AdMediation() = default;

    // Listener ids share one space; remove_listener removes either kind.
    virtual int add_listener(AdFormat format, Events events) = 0;
    virtual int add_sdk_initialized_listener(std::function<void()> listener) = 0;
    virtual void remove_listener(int id) = 0;

    virtual void set_sdk_key(const std::string& key) = 0;
    virtual void set_has_user_consent(bool consent) = 0;
    virtual void set_is_age_restricted_user(bool restricted) = 0;
    virtual void set_do_not_sell(bool do_not_sell) = 0;
    virtual void set_user_id(const std::string& id) = 0;
    virtual void set_test_mode(bool on) = 0;
    virtual void initialize_sdk() = 0;
    virtual bool is_initialized() const = 0;
    virtual void show_mediation_debugger() = 0;

    virtual void load_app_open_ad(const std::string& unit) = 0;
    virtual bool is_app_open_ad_ready(const std::string& unit) = 0;
    virtual void show_app_open_ad(const std::string& unit, const std::string& placement) = 0;

    virtual void load_interstitial(const std::string& unit) = 0;
    virtual bool is_interstitial_ready(const std::string& unit) = 0;
    virtual void show_interstitial(const std::string& unit, const std::string& placement) = 0;

    virtual void load_rewarded_ad(const std::string& unit) = 0;
    virtual bool is_rewarded_ad_ready(const std::string& unit) = 0;
    virtual void show_rewarded_ad(const std::string& unit, const std::string& placement) = 0;

    // Creating a banner starts its load; it is seen once shown.
    virtual void create_banner(const std::string& unit, BannerAnchor anchor) = 0;
    virtual void set_banner_extra_parameter(const std::string& unit, const std::string& key,
                                            const std::string& value) = 0;
    virtual void set_banner_background_color(const std::string& unit, engine::Color color) = 0;
    virtual void show_banner(const std::string& unit) = 0;
    virtual void hide_banner(const std::string& unit) = 0;
    virtual void destroy_banner(const std::string& unit) = 0;

    virtual void create_mrec(const std::string& unit, BannerAnchor anchor) = 0;
    virtual void show_mrec(const std::string& unit) = 0;
    virtual void hide_mrec(const std::string& unit) = 0;
    virtual void destroy_mrec(const std::string& unit) = 0;

    // Whether a banner or medium rectangle of the unit is loaded and shown (what a window would draw).
    virtual bool is_view_visible(AdFormat format, const std::string& unit) const = 0;
};

}  // namespace platform
