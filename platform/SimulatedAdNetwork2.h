/*
 * Declares an AdNetwork2 that keeps its ads in a map by id and gets its outcomes from an
 * AdSimulator. The load calls for full-screen formats share one private load, while banner views
 * are created first and loaded through load_ad. Callbacks given to the simulator capture this
 * object, so it must outlive them.
 */
#pragma once

#include <map>

#include "platform/AdNetwork2.h"
#include "platform/AdSimulator.h"

namespace platform {

class SimulatedAdNetwork2 : public AdNetwork2 {
  public:
    explicit SimulatedAdNetwork2(AdSimulator& simulator);

    void initialize(std::function<void()> on_initialized) override;
    bool is_initialized() const override { return initialized_; }
    void set_raise_ad_events_on_main_thread(bool on) override;
    void set_request_configuration(const RequestConfiguration& configuration) override;

    void load_app_open_ad(const std::string& unit, const AdRequest& request, LoadCallback done) override {
        load(AdFormat::AppOpen, unit, request, std::move(done));
    }
    void load_interstitial_ad(const std::string& unit, const AdRequest& request, LoadCallback done) override {
        load(AdFormat::Interstitial, unit, request, std::move(done));
    }
    void load_rewarded_ad(const std::string& unit, const AdRequest& request, LoadCallback done) override {
        load(AdFormat::Rewarded, unit, request, std::move(done));
    }
    void load_rewarded_interstitial_ad(const std::string& unit, const AdRequest& request,
                                       LoadCallback done) override {
        load(AdFormat::RewardedInterstitial, unit, request, std::move(done));
    }

    void set_events(AdId ad, Events events) override;
    bool can_show_ad(AdId ad) override;
    // Without a reward callback the ad runs as usual and the reward is dropped.
    void show(AdId ad) override { show(ad, nullptr); }
    void show(AdId ad, RewardCallback on_reward) override;
    void hide(AdId view) override;
    void destroy(AdId ad) override;
    std::string response_info(AdId ad) const override;

    AdId create_banner_view(const std::string& unit, AdSize size, AdPosition position) override;
    void load_ad(AdId view, const AdRequest& request) override;
    bool is_view_visible(AdId view) const override;

  private:
    struct Ad {
        AdFormat format = AdFormat::Interstitial;
        std::string unit;
        Events events;
        bool loaded = false;
        // Used for full-screen ads only, and never reset: each new load makes a new Ad.
        bool shown = false;
        // A new banner view is on screen without a call to show, so its first successful load pays
        // at once unless hide came first.
        bool visible = true;
        // Guards against paying twice for one load; load_ad clears it.
        bool paid = false;
        int generation = 0;
    };

    void load(AdFormat format, const std::string& unit, const AdRequest& request, LoadCallback done);
    // Separates the two life cycles: views can be hidden and reloaded, other formats are shown
    // once.
    bool is_view(const Ad& ad) const { return ad.format == AdFormat::Banner || ad.format == AdFormat::Mrec; }
    void pay_view(AdId view);
    AdSimulator::Alive alive(AdId ad) const;
    // Runs one event handler of the ad, if the ad still exists and has one.
    void fire(AdId ad, const std::function<void(const Events&)>& fn) const;
    AdValue value(AdFormat format) const;

    // Held by reference, so the simulator must outlive this object too.
    AdSimulator& sim_;
    bool initialized_ = false;
    std::map<AdId, Ad> ads_;
    AdId next_id_ = 1;
    // Shared by all ads, so no two loads carry the same number.
    int next_generation_ = 1;
};

}  // namespace platform
