/*
 * Plays the part of an ad network whose ads are objects with ids: a load creates an entry in ads_,
 * and later calls find it by id. Requests are recorded and handed to the AdSimulator, whose
 * callbacks come back through fire to the handlers stored with the ad. Full-screen ads get their
 * entry only once a load succeeds and can be shown once. Banner views get theirs at creation, can
 * be loaded again and again, and earn revenue once per load when both loaded and visible. Each
 * load of a view takes a new generation number, which tells its callbacks from those of an earlier
 * load.
 */
#include "platform/SimulatedAdNetwork2.h"

#include <cmath>

#include "engine/Log.h"

namespace platform {

namespace {
constexpr AdNetworkId kNet = AdNetworkId::Admob;
constexpr int kNotReadyCode = 4;

// Starts from an explicit object so that a request without extras is recorded as {} and not as
// null.
nlohmann::json extras_json(const AdRequest& request) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : request.extras)
        j[k] = v;
    return j;
}
}  // namespace

SimulatedAdNetwork2::SimulatedAdNetwork2(AdSimulator& simulator) : sim_(simulator) {}

// A repeated call after success still gets its callback, with zero delay and without looking at
// the settings for failure or delay again.
void SimulatedAdNetwork2::initialize(std::function<void()> on_initialized) {
    AdSimulator::record(kNet, "initialize", nullptr);
    const AdNetworkSettings& n = sim_.network(kNet);
    if (initialized_) {
        sim_.deliver(kNet, "initialized", nullptr, 0, std::move(on_initialized));
        return;
    }
    // Models a service that never comes up: the callback isn't run and initialized_ stays false.
    if (!n.initializes) return;
    sim_.deliver(kNet, "initialized", nullptr, n.init_delay_s, [this, fn = std::move(on_initialized)] {
        // Set before the callback, so that code in it which asks is_initialized gets true.
        initialized_ = true;
        if (fn) fn();
    });
}

void SimulatedAdNetwork2::set_raise_ad_events_on_main_thread(bool on) {
    AdSimulator::record(kNet, "set_raise_ad_events_on_main_thread", on);
}

void SimulatedAdNetwork2::set_request_configuration(const RequestConfiguration& c) {
    AdSimulator::record(kNet, "set_request_configuration",
                        {{"tag_for_child_directed_treatment", c.tag_for_child_directed_treatment},
                         {"tag_for_under_age_of_consent", c.tag_for_under_age_of_consent},
                         {"test_mode", c.test_mode}});
}

// Makes a predicate that holds as long as the ad exists in the same generation as now. If a view
// has generation 3 and load_ad moves it to 4, predicates made before turn false although the id is
// still in the map.
AdSimulator::Alive SimulatedAdNetwork2::alive(AdId ad) const {
    auto it = ads_.find(ad);
    // Generations are handed out from 1 upward, so -1 for a missing ad can't match later.
    int generation = it == ads_.end() ? -1 : it->second.generation;
    return [this, ad, generation] {
        auto a = ads_.find(ad);
        return a != ads_.end() && a->second.generation == generation;
    };
}

void SimulatedAdNetwork2::fire(AdId ad, const std::function<void(const Events&)>& fn) const {
    auto it = ads_.find(ad);
    if (it == ads_.end()) return;
    Events events = it->second.events;  // a handler may destroy the ad
    fn(events);
}

// Gives the amount in millionths of the currency unit: a revenue of 0.0123 becomes 12300. Rounding
// matters because the floating-point product may land just below the whole number, and a plain
// cast would then lose one.
AdValue SimulatedAdNetwork2::value(AdFormat format) const {
    return {static_cast<int64_t>(std::llround(sim_.format(kNet, format).revenue * 1e6)),
            sim_.network(kNet).currency};
}

void SimulatedAdNetwork2::load(AdFormat format, const std::string& unit, const AdRequest& request,
                               LoadCallback done) {
    // The id is taken before the outcome is known, so a failed load leaves a gap in the numbering.
    // Ids start at 1, which keeps the 0 passed on failure from naming an ad.
    AdId id = next_id_++;
    // There is no entry to watch yet, so no alive predicate is given.
    sim_.load(kNet, format, unit, {{"extras", extras_json(request)}}, nullptr,
              [this, id, format, unit, done = std::move(done)](const std::optional<AdError>& error) {
                  if (error) {
                      if (done) done(0, error);
                      return;
                  }
                  Ad ad;
                  ad.format = format;
                  ad.unit = unit;
                  ad.loaded = true;
                  ad.generation = next_generation_++;
                  // The entry has to be stored before the callback runs, because that is where
                  // callers can set events on the ad or show it.
                  ads_[id] = std::move(ad);
                  if (done) done(id, std::nullopt);
              });
}

void SimulatedAdNetwork2::set_events(AdId ad, Events events) {
    auto it = ads_.find(ad);
    if (it == ads_.end()) {
        engine::log_warning("admob: events set on an ad that does not exist: " + std::to_string(ad));
        return;
    }
    it->second.events = std::move(events);
}

bool SimulatedAdNetwork2::can_show_ad(AdId ad) {
    auto it = ads_.find(ad);
    // Views always answer false here, even when loaded; the question applies to full-screen ads
    // that haven't been shown.
    bool answer = it != ads_.end() && !is_view(it->second) && it->second.loaded && !it->second.shown;
    // The fallback format only labels the trace record of an unknown id; the answer is already
    // false.
    AdFormat f = it != ads_.end() ? it->second.format : AdFormat::Interstitial;
    AdSimulator::record(kNet, f, "can_show_ad", {{"ad", ad}, {"answer", answer}});
    return answer;
}

void SimulatedAdNetwork2::show(AdId id, RewardCallback on_reward) {
    auto it = ads_.find(id);
    if (it == ads_.end()) {
        AdSimulator::record(kNet, "show", {{"ad", id}, {"exists", false}});
        engine::log_warning("admob: show of an ad that does not exist: " + std::to_string(id));
        return;
    }
    Ad& ad = it->second;
    // Showing a view just makes it visible and may be repeated. If its ad hasn't loaded yet,
    // payment is left to the load callback in load_ad.
    if (is_view(ad)) {
        AdSimulator::record(kNet, ad.format, "show", {{"ad", id}, {"unit", ad.unit}});
        ad.visible = true;
        if (ad.loaded) pay_view(id);
        return;
    }
    // A full-screen ad is used up by its first show. A second one reports failed_to_show through
    // the simulator and never reaches sim_.show.
    if (ad.shown) {
        AdSimulator::record(kNet, ad.format, "show", {{"ad", id}, {"unit", ad.unit}, {"ready", false}});
        AdError e{kNotReadyCode, "The ad has already been shown"};
        sim_.deliver(kNet, ad.format, "display_failed",
                     {{"unit", ad.unit}, {"code", e.code}, {"message", e.message}}, 0, alive(id),
                     [this, id, e] {
                         fire(id, [&](const Events& ev) {
                             if (ev.failed_to_show) ev.failed_to_show(e);
                         });
                     });
        return;
    }
    // Marked before the simulator is asked, so the ad counts as used even if the display then
    // fails; another try needs a new load.
    ad.shown = true;
    AdFormat format = ad.format;
    // Turns a pointer to an Events member into a callback. The member is looked up when the event
    // fires, so handlers replaced by set_events after this show are the ones that run.
    auto handler = [this, id](auto member) {
        return [this, id, member] {
            fire(id, [&](const Events& ev) {
                if (ev.*member) (ev.*member)();
            });
        };
    };
    AdSimulator::ShowEvents events;
    events.displayed = [this, id] {
        fire(id, [](const Events& ev) {
            if (ev.opened) ev.opened();
            if (ev.impression_recorded) ev.impression_recorded();
        });
    };
    // The value is computed now and captured, so the event carries the revenue set at the time of
    // the show.
    events.revenue_paid = [this, id, v = value(format)] {
        fire(id, [&](const Events& ev) {
            if (ev.paid) ev.paid(v);
        });
    };
    events.clicked = handler(&Events::clicked);
    events.hidden = handler(&Events::closed);
    // The reward callback belongs to this one show and not to the ad's Events, so it is called
    // directly and not through fire.
    events.reward = [on_reward = std::move(on_reward)](const Reward& r) {
        if (on_reward) on_reward(r);
    };
    events.display_failed = [this, id](const AdError& e) {
        fire(id, [&](const Events& ev) {
            if (ev.failed_to_show) ev.failed_to_show(e);
        });
    };
    sim_.show(kNet, format, ad.unit, "", alive(id), std::move(events));
}

// Only the flag changes: the view keeps its loaded ad and its paid mark, so showing it again
// doesn't earn a second time.
void SimulatedAdNetwork2::hide(AdId view) {
    auto it = ads_.find(view);
    AdFormat f = it != ads_.end() ? it->second.format : AdFormat::Banner;
    AdSimulator::record(kNet, f, "hide", {{"ad", view}, {"exists", it != ads_.end()}});
    if (it != ads_.end()) it->second.visible = false;
}

// Erasing the entry also silences the ad, since fire does nothing for an id it can't find.
void SimulatedAdNetwork2::destroy(AdId ad) {
    auto it = ads_.find(ad);
    AdFormat f = it != ads_.end() ? it->second.format : AdFormat::Interstitial;
    AdSimulator::record(kNet, f, "destroy", {{"ad", ad}, {"exists", it != ads_.end()}});
    if (it != ads_.end()) ads_.erase(it);
}

std::string SimulatedAdNetwork2::response_info(AdId ad) const {
    auto it = ads_.find(ad);
    if (it == ads_.end()) return "{}";
    return nlohmann::json{
        {"adapter", "simulated"}, {"unit", it->second.unit}, {"format", to_string(it->second.format)}}
        .dump();
}

SimulatedAdNetwork2::AdId SimulatedAdNetwork2::create_banner_view(const std::string& unit, AdSize size,
                                                                  AdPosition position) {
    AdId id = next_id_++;
    Ad ad;
    // The size alone decides the format: exactly the medium rectangle makes an MREC, and other
    // sizes make a banner.
    ad.format = size == AdSize::medium_rectangle() ? AdFormat::Mrec : AdFormat::Banner;
    ad.unit = unit;
    ad.generation = next_generation_++;
    AdSimulator::record(
        kNet, ad.format, "create",
        {{"ad", id}, {"unit", unit}, {"size", {size.width, size.height}}, {"position", to_string(position)}});
    ads_[id] = std::move(ad);
    return id;
}

void SimulatedAdNetwork2::load_ad(AdId view, const AdRequest& request) {
    auto it = ads_.find(view);
    if (it == ads_.end() || !is_view(it->second)) {
        AdSimulator::record(kNet, "load_ad", {{"ad", view}, {"exists", false}});
        engine::log_warning("admob: load_ad on something that is no banner view: " + std::to_string(view));
        return;
    }
    Ad& ad = it->second;
    // A reload takes the old ad away at once, so is_view_visible is false until the new one
    // arrives. The visible flag is kept, and a hidden view stays hidden through a reload.
    ad.loaded = false;
    ad.paid = false;
    // Must be advanced before alive(view) is called below, or the predicate would hold the old
    // number. It also ends the predicates of revenue and clicks still pending from the previous
    // load.
    ad.generation = next_generation_++;
    sim_.load(kNet, ad.format, ad.unit, {{"ad", view}, {"extras", extras_json(request)}}, alive(view),
              [this, view](const std::optional<AdError>& error) {
                  Ad& a = ads_[view];
                  a.loaded = !error;
                  fire(view, [&](const Events& ev) {
                      if (!error && ev.loaded) ev.loaded();
                      if (error && ev.load_failed) ev.load_failed(*error);
                  });
                  // The handlers just run may have destroyed or hidden the view, so it is looked
                  // up again; pay_view on a missing id would insert an empty entry.
                  auto again = ads_.find(view);
                  if (!error && again != ads_.end() && again->second.visible) pay_view(view);
              });
}

// Expects an existing view that is loaded and visible; both callers check this. A visible view
// pays when its load succeeds, a hidden one at its next show.
void SimulatedAdNetwork2::pay_view(AdId view) {
    Ad& ad = ads_[view];
    if (ad.paid) return;
    // Set before delivery, so hiding and showing the view while the event is pending can't queue a
    // second payment.
    ad.paid = true;
    const AdFormatSettings& s = sim_.format(kNet, ad.format);
    AdValue v = value(ad.format);
    sim_.deliver(kNet, ad.format, "revenue_paid",
                 {{"unit", ad.unit}, {"revenue", s.revenue}, {"currency", v.currency_code}}, 0, alive(view),
                 [this, view, v] {
                     fire(view, [&](const Events& ev) {
                         if (ev.impression_recorded) ev.impression_recorded();
                         if (ev.paid) ev.paid(v);
                     });
                 });
    if (s.clicked)
        sim_.deliver(kNet, ad.format, "clicked", {{"unit", ad.unit}}, 0, alive(view), [this, view] {
            // A tapped banner opens the ad's page over the app and returns.
            fire(view, [](const Events& ev) {
                if (ev.clicked) ev.clicked();
                if (ev.opened) ev.opened();
                if (ev.closed) ev.closed();
            });
        });
}

// True only when an ad could be seen: a new view has its visible flag set but still answers false
// until a load succeeds.
bool SimulatedAdNetwork2::is_view_visible(AdId view) const {
    auto it = ads_.find(view);
    return it != ads_.end() && is_view(it->second) && it->second.visible && it->second.loaded;
}

}  // namespace platform
