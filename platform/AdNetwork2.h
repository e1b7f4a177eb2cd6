#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/AdTypes.h"

namespace platform {

// The second ad network ("admob"): full-screen ads are loaded into ad objects (ids) with their own events;
// banners and medium rectangles are banner views. Events arrive in later frames.
class AdNetwork2 {
  public:
    using AdId = int;  // 0: no ad
    struct Events {
        std::function<void()> loaded;                     // banner views
        std::function<void(const AdError&)> load_failed;  // banner views
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void()> impression_recorded;
        std::function<void()> clicked;
        std::function<void(const AdError&)> failed_to_show;
        std::function<void(const AdValue&)> paid;
    };
    using LoadCallback = std::function<void(AdId ad, const std::optional<AdError>& error)>;
    using RewardCallback = std::function<void(const Reward&)>;
    struct RequestConfiguration {
        bool tag_for_child_directed_treatment = false;
        bool tag_for_under_age_of_consent = false;
        bool test_mode = false;
    };

    virtual ~AdNetwork2() = default;

    virtual void initialize(std::function<void()> on_initialized) = 0;
    virtual bool is_initialized() const = 0;
    virtual void set_raise_ad_events_on_main_thread(bool on) = 0;
    virtual void set_request_configuration(const RequestConfiguration& configuration) = 0;

    virtual void load_app_open_ad(const std::string& unit, const AdRequest& request, LoadCallback done) = 0;
    virtual void load_interstitial_ad(const std::string& unit, const AdRequest& request,
                                      LoadCallback done) = 0;
    virtual void load_rewarded_ad(const std::string& unit, const AdRequest& request, LoadCallback done) = 0;
    virtual void load_rewarded_interstitial_ad(const std::string& unit, const AdRequest& request,
                                               LoadCallback done) = 0;

    virtual void set_events(AdId ad, Events events) = 0;
    virtual bool can_show_ad(AdId ad) = 0;
    // A full-screen ad is shown once; a banner view is made visible again.
    virtual void show(AdId ad) = 0;
    virtual void show(AdId ad, RewardCallback on_reward) = 0;
    virtual void hide(AdId view) = 0;
    virtual void destroy(AdId ad) = 0;
    virtual std::string response_info(AdId ad) const = 0;

    // A medium-rectangle size makes a medium rectangle; any other size a banner.
    virtual AdId create_banner_view(const std::string& unit, AdSize size, AdPosition position) = 0;
    virtual void load_ad(AdId view, const AdRequest& request) = 0;
    virtual bool is_view_visible(AdId view) const = 0;
};

}  // namespace platform
