/*
 * Declares an AdMediation backed by an AdSimulator. The public calls named after a format are
 * thin: they add their AdFormat and go to shared private methods, which are load, is_ready and
 * show for app open, interstitial and rewarded ads, and the view methods for banners and MRECs.
 * State is kept per pair of format and unit name. Listeners are registered for one format and
 * removed by a plain integer id.
 */
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/AdMediation.h"
#include "platform/AdSimulator.h"

namespace platform {

class SimulatedAdMediation : public AdMediation {
  public:
    explicit SimulatedAdMediation(AdSimulator& simulator);

    int add_listener(AdFormat format, Events events) override;
    int add_sdk_initialized_listener(std::function<void()> listener) override;
    void remove_listener(int id) override;

    void set_sdk_key(const std::string& key) override;
    void set_has_user_consent(bool consent) override;
    void set_is_age_restricted_user(bool restricted) override;
    void set_do_not_sell(bool do_not_sell) override;
    void set_user_id(const std::string& id) override;
    void set_test_mode(bool on) override;
    void initialize_sdk() override;
    // Reads the flag only, so polling it neither starts initialization nor records anything.
    bool is_initialized() const override { return initialized_; }
    void show_mediation_debugger() override;

    void load_app_open_ad(const std::string& unit) override { load(AdFormat::AppOpen, unit); }
    bool is_app_open_ad_ready(const std::string& unit) override { return is_ready(AdFormat::AppOpen, unit); }
    void show_app_open_ad(const std::string& unit, const std::string& placement) override {
        show(AdFormat::AppOpen, unit, placement);
    }
    // The format passed here is half of the state key: load_interstitial("a") and
    // load_rewarded_ad("a") reach load as (Interstitial, "a") and (Rewarded, "a"), which are two
    // different units.
    void load_interstitial(const std::string& unit) override { load(AdFormat::Interstitial, unit); }
    bool is_interstitial_ready(const std::string& unit) override {
        return is_ready(AdFormat::Interstitial, unit);
    }
    void show_interstitial(const std::string& unit, const std::string& placement) override {
        show(AdFormat::Interstitial, unit, placement);
    }
    void load_rewarded_ad(const std::string& unit) override { load(AdFormat::Rewarded, unit); }
    bool is_rewarded_ad_ready(const std::string& unit) override { return is_ready(AdFormat::Rewarded, unit); }
    void show_rewarded_ad(const std::string& unit, const std::string& placement) override {
        show(AdFormat::Rewarded, unit, placement);
    }

    void create_banner(const std::string& unit, BannerAnchor anchor) override {
        create_view(AdFormat::Banner, unit, anchor);
    }
    // This setter and the background color below exist for banners alone, so they take no format;
    // MRECs have no counterpart.
    void set_banner_extra_parameter(const std::string& unit, const std::string& key,
                                    const std::string& value) override;
    void set_banner_background_color(const std::string& unit, engine::Color color) override;
    void show_banner(const std::string& unit) override { show_view(AdFormat::Banner, unit); }
    void hide_banner(const std::string& unit) override { hide_view(AdFormat::Banner, unit); }
    void destroy_banner(const std::string& unit) override { destroy_view(AdFormat::Banner, unit); }
    void create_mrec(const std::string& unit, BannerAnchor anchor) override {
        create_view(AdFormat::Mrec, unit, anchor);
    }
    void show_mrec(const std::string& unit) override { show_view(AdFormat::Mrec, unit); }
    void hide_mrec(const std::string& unit) override { hide_view(AdFormat::Mrec, unit); }
    void destroy_mrec(const std::string& unit) override { destroy_view(AdFormat::Mrec, unit); }
    bool is_view_visible(AdFormat format, const std::string& unit) const override;

  private:
    using Key = std::pair<AdFormat, std::string>;
    // Both flags start false, so a unit first reached through the map's operator[] counts as
    // neither loading nor ready.
    struct Unit {
        bool loading = false;
        bool ready = false;
    };
    // A default view is hidden, not loaded and not paid. Visible and loaded are separate flags
    // because a view can be shown before its ad has arrived.
    struct View {
        BannerAnchor anchor = BannerAnchor::TopCenter;
        // Zero is below the first value of next_generation_, so a view that was never stamped
        // can't be mistaken for a stamped one.
        int generation = 0;
        bool visible = false;
        bool loaded = false;
        bool paid = false;
    };
    struct Listener {
        int id = 0;
        AdFormat format = AdFormat::Banner;
        Events events;
    };

    void load(AdFormat format, const std::string& unit);
    bool is_ready(AdFormat format, const std::string& unit);
    void show(AdFormat format, const std::string& unit, const std::string& placement);
    void create_view(AdFormat format, const std::string& unit, BannerAnchor anchor);
    void show_view(AdFormat format, const std::string& unit);
    void hide_view(AdFormat format, const std::string& unit);
    void destroy_view(AdFormat format, const std::string& unit);
    // Revenue (and a click, when set) of a loaded view once it is on screen.
    void pay_view(AdFormat format, const std::string& unit);
    // Makes the predicate that ties a pending simulator callback to the view it was meant for.
    AdSimulator::Alive view_alive(AdFormat format, const std::string& unit) const;

    // The placement defaults to empty for callers that have none to report, as the view calls take
    // no placement.
    AdInfo info(AdFormat format, const std::string& unit, const std::string& placement = "") const;
    // Calls `fn` with the events of every listener of the format.
    void emit(AdFormat format, const std::function<void(const Events&)>& fn) const;
    void record(AdFormat format, const std::string& what, nlohmann::json data) const;

    // Held by reference, so the simulator must outlive this object.
    AdSimulator& sim_;
    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<Listener> listeners_;
    std::vector<std::pair<int, std::function<void()>>> init_listeners_;
    // The pair orders by format first and then by unit name, so the entries of one format lie next
    // to each other.
    std::map<Key, Unit> units_;
    std::map<Key, View> views_;
    // Ids start at 1, the same as generations, which leaves the zero defaults in Listener and View
    // unused by the counters.
    int next_id_ = 1;
    int next_generation_ = 1;
};

}  // namespace platform
