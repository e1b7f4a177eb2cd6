/*
 * Answers the calls of an ad mediation SDK without a real one: requests are recorded and passed to
 * the shared AdSimulator, whose callbacks update the state here and then reach the listeners
 * through emit. Full-screen ads are kept in units_ and banner-like views in views_, both keyed by
 * format and unit id. Initialisation has to finish before a load can succeed, and a full-screen ad
 * must be loaded again after each accepted show. Views carry a generation number, so results meant
 * for a destroyed or replaced view can be told from those of the current one.
 */
#include "platform/SimulatedAdMediation.h"

#include <algorithm>

#include "engine/Log.h"

namespace platform {

namespace {
constexpr AdNetworkId kNet = AdNetworkId::Max;
// Sent with load_failed when a load or a view is requested before initialisation is done; the code
// below goes with display_failed when nothing is loaded to show.
constexpr int kNotInitializedCode = -1;
constexpr int kNotReadyCode = -24;
}  // namespace

SimulatedAdMediation::SimulatedAdMediation(AdSimulator& simulator) : sim_(simulator) {}

// Ids come from one counter shared with the initialisation listeners, so an id belongs to one list
// only and remove_listener needs no hint about the kind.
int SimulatedAdMediation::add_listener(AdFormat format, Events events) {
    int id = next_id_++;
    listeners_.push_back({id, format, std::move(events)});
    return id;
}

// The listener is called when initialisation finishes; one added after that is stored but not
// called for the past event.
int SimulatedAdMediation::add_sdk_initialized_listener(std::function<void()> listener) {
    int id = next_id_++;
    init_listeners_.emplace_back(id, std::move(listener));
    return id;
}

// Searches both lists; an unknown or already removed id changes nothing.
void SimulatedAdMediation::remove_listener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    std::erase_if(init_listeners_, [id](const auto& l) { return l.first == id; });
}

void SimulatedAdMediation::record(AdFormat format, const std::string& what, nlohmann::json data) const {
    AdSimulator::record(kNet, format, what, std::move(data));
}

// Only whether a key was given is recorded, so the key itself stays out of the record.
void SimulatedAdMediation::set_sdk_key(const std::string& key) {
    AdSimulator::record(kNet, "set_sdk_key", {{"key_set", !key.empty()}});
}

// Like the setters that follow, this leaves a record and stores nothing in this class; loads and
// shows here do not consult the value.
void SimulatedAdMediation::set_has_user_consent(bool consent) {
    AdSimulator::record(kNet, "set_has_user_consent", consent);
}

void SimulatedAdMediation::set_is_age_restricted_user(bool restricted) {
    AdSimulator::record(kNet, "set_is_age_restricted_user", restricted);
}

void SimulatedAdMediation::set_do_not_sell(bool do_not_sell) {
    AdSimulator::record(kNet, "set_do_not_sell", do_not_sell);
}

void SimulatedAdMediation::set_user_id(const std::string& id) {
    AdSimulator::record(kNet, "set_user_id", id);
}

void SimulatedAdMediation::set_test_mode(bool on) {
    AdSimulator::record(kNet, "set_test_mode", on);
}

void SimulatedAdMediation::show_mediation_debugger() {
    AdSimulator::record(kNet, "show_mediation_debugger", nullptr);
}

void SimulatedAdMediation::initialize_sdk() {
    AdSimulator::record(kNet, "initialize_sdk", nullptr);
    const AdNetworkSettings& n = sim_.network(kNet);
    // The call is recorded above even when it is ignored here, and repeated calls do not notify
    // the listeners twice. When the settings say the network does not initialise, initializing_
    // stays false, so a later call can still succeed once that setting is changed.
    if (initialized_ || initializing_ || !n.initializes) return;
    initializing_ = true;
    sim_.deliver(kNet, "sdk_initialized", nullptr, n.init_delay_s, [this] {
        // The flags change before the listeners run, so a listener can start loading ads at once.
        // The listeners are copied because one of them may add or remove others during the loop.
        initialized_ = true;
        initializing_ = false;
        auto listeners = init_listeners_;
        for (auto& [id, fn] : listeners)
            if (fn) fn();
    });
}

// Name and revenue are read from the settings at the moment of the call, so a changed setting
// shows up in the next AdInfo but not in one already captured by a callback.
AdInfo SimulatedAdMediation::info(AdFormat format, const std::string& unit,
                                  const std::string& placement) const {
    return {unit, mediation_format_label(format), sim_.network(kNet).network_name, placement,
            sim_.format(kNet, format).revenue};
}

void SimulatedAdMediation::emit(AdFormat format, const std::function<void(const Events&)>& fn) const {
    // A handler may add or remove listeners.
    auto listeners = listeners_;
    // The copy fixes who takes part: a listener removed by an earlier handler still gets this
    // event, and one added now starts with the next.
    for (auto& l : listeners)
        if (l.format == format) fn(l.events);
}

// ---- full-screen formats

void SimulatedAdMediation::load(AdFormat format, const std::string& unit) {
    Unit& u = units_[{format, unit}];
    // A second load during the first is recorded as ignored and gets no callback of its own; the
    // callback of the running load answers for both.
    if (u.loading) {
        record(format, "load", {{"unit", unit}, {"ignored", "a load is under way"}});
        return;
    }
    // This path leaves `loading` false, so the same unit can be loaded again as soon as
    // initialisation is done.
    if (!initialized_) {
        record(format, "load", {{"unit", unit}});
        AdError e{kNotInitializedCode, "SDK not initialized"};
        sim_.deliver(kNet, format, "load_failed", {{"unit", unit}, {"code", e.code}, {"message", e.message}},
                     0, nullptr, [this, format, unit, e] {
                         emit(format, [&](const Events& ev) {
                             if (ev.load_failed) ev.load_failed(unit, e);
                         });
                     });
        return;
    }
    // Blocks further loads of this unit until the callback clears it. `ready` is left alone, so an
    // ad loaded earlier can still be shown while the new load runs.
    u.loading = true;
    sim_.load(kNet, format, unit, nullptr, nullptr,
              [this, format, unit](const std::optional<AdError>& error) {
                  // The state is updated before the listeners run, so a handler can show the ad or
                  // retry a failed load straight away. A failed load also clears `ready`, even if
                  // an earlier ad was waiting.
                  Unit& u = units_[{format, unit}];
                  u.loading = false;
                  u.ready = !error;
                  AdInfo i = info(format, unit);
                  emit(format, [&](const Events& ev) {
                      if (!error && ev.loaded) ev.loaded(i);
                      if (error && ev.load_failed) ev.load_failed(unit, *error);
                  });
              });
}

// Uses find, so asking about an unknown unit answers false without creating an entry. The question
// is recorded together with its answer.
bool SimulatedAdMediation::is_ready(AdFormat format, const std::string& unit) {
    auto it = units_.find({format, unit});
    bool ready = it != units_.end() && it->second.ready;
    record(format, "is_ready", {{"unit", unit}, {"answer", ready}});
    return ready;
}

void SimulatedAdMediation::show(AdFormat format, const std::string& unit, const std::string& placement) {
    auto it = units_.find({format, unit});
    // A unit never loaded and one whose ad was already used are treated alike: display_failed is
    // reported and the unit's state stays as it is.
    if (it == units_.end() || !it->second.ready) {
        record(format, "show", {{"unit", unit}, {"placement", placement}, {"ready", false}});
        AdError e{kNotReadyCode, "Ad not ready"};
        AdInfo i = info(format, unit, placement);
        sim_.deliver(kNet, format, "display_failed",
                     {{"unit", unit}, {"code", e.code}, {"message", e.message}}, 0, nullptr,
                     [this, format, i, e] {
                         emit(format, [&](const Events& ev) {
                             if (ev.display_failed) ev.display_failed(i, e);
                         });
                     });
        return;
    }
    // One load pays for one show. The flag is cleared before the outcome is known, so an ad that
    // fails to display is used up as well.
    it->second.ready = false;
    AdInfo i = info(format, unit, placement);
    // Builds the callback for an event whose only argument is the AdInfo, from a pointer to the
    // matching member of Events. Reward and display_failed carry a second argument and are written
    // out below. `i` is captured by value, so all events of this show report the same placement
    // and revenue.
    auto each = [this, format, i](auto member) {
        return [this, format, i, member] {
            emit(format, [&](const Events& ev) {
                if (ev.*member) (ev.*member)(i);
            });
        };
    };
    AdSimulator::ShowEvents events;
    events.displayed = each(&Events::displayed);
    events.revenue_paid = each(&Events::revenue_paid);
    events.clicked = each(&Events::clicked);
    events.hidden = each(&Events::hidden);
    events.reward = [this, format, i](const Reward& r) {
        emit(format, [&](const Events& ev) {
            if (ev.reward_received) ev.reward_received(i, r);
        });
    };
    events.display_failed = [this, format, i](const AdError& e) {
        emit(format, [&](const Events& ev) {
            if (ev.display_failed) ev.display_failed(i, e);
        });
    };
    sim_.show(kNet, format, unit, placement, nullptr, std::move(events));
}

// ---- banners and medium rectangles

AdSimulator::Alive SimulatedAdMediation::view_alive(AdFormat format, const std::string& unit) const {
    // Returns a test that holds only while the view present now is still there. If the view has
    // generation 5 and is destroyed and created again as 6, the test made for 5 turns false
    // although the key exists again. It must therefore be called after the new view is stored.
    auto it = views_.find({format, unit});
    int generation = it == views_.end() ? -1 : it->second.generation;
    return [this, format, unit, generation] {
        auto v = views_.find({format, unit});
        return v != views_.end() && v->second.generation == generation;
    };
}

void SimulatedAdMediation::create_view(AdFormat format, const std::string& unit, BannerAnchor anchor) {
    // Has to be asked before operator[] below, which would insert the key and make each view look
    // replaced.
    bool replaced = views_.count({format, unit}) > 0;
    record(format, "create", {{"unit", unit}, {"anchor", to_string(anchor)}, {"replaced", replaced}});
    View& v = views_[{format, unit}];
    // A replacement starts hidden, not loaded and not paid, whatever the old view was; its new
    // generation outdates the callbacks of the old one.
    v = View{anchor, next_generation_++, false, false, false};
    // The view stays in the map but no load is started for it, so it has to be created again after
    // initialisation to get an ad.
    if (!initialized_) {
        AdError e{kNotInitializedCode, "SDK not initialized"};
        sim_.deliver(kNet, format, "load_failed", {{"unit", unit}, {"code", e.code}, {"message", e.message}},
                     0, view_alive(format, unit), [this, format, unit, e] {
                         emit(format, [&](const Events& ev) {
                             if (ev.load_failed) ev.load_failed(unit, e);
                         });
                     });
        return;
    }
    sim_.load(kNet, format, unit, nullptr, view_alive(format, unit),
              [this, format, unit](const std::optional<AdError>& error) {
                  View& v = views_[{format, unit}];
                  v.loaded = !error;
                  AdInfo i = info(format, unit);
                  emit(format, [&](const Events& ev) {
                      if (!error && ev.loaded) ev.loaded(i);
                      if (error && ev.load_failed) ev.load_failed(unit, *error);
                  });
                  if (!error && v.visible) pay_view(format, unit);
              });
}

// Runs when a view is both loaded and visible, whichever comes second. The `paid` flag limits this
// to once per created view: hiding and showing it again earns nothing more, while creating it anew
// does.
void SimulatedAdMediation::pay_view(AdFormat format, const std::string& unit) {
    View& v = views_[{format, unit}];
    if (v.paid) return;
    v.paid = true;
    const AdFormatSettings& s = sim_.format(kNet, format);
    AdInfo i = info(format, unit);
    sim_.deliver(kNet, format, "revenue_paid",
                 {{"unit", unit}, {"revenue", s.revenue}, {"currency", sim_.network(kNet).currency}}, 0,
                 view_alive(format, unit), [this, format, i] {
                     emit(format, [&](const Events& ev) {
                         if (ev.revenue_paid) ev.revenue_paid(i);
                     });
                 });
    // The simulated click is tied to the payment, so a view is clicked at most once.
    if (s.clicked)
        sim_.deliver(kNet, format, "clicked", {{"unit", unit}}, 0, view_alive(format, unit),
                     [this, format, i] {
                         emit(format, [&](const Events& ev) {
                             if (ev.clicked) ev.clicked(i);
                         });
                     });
}

// Recorded without checking that a banner of this unit exists, and without effect on the view; the
// same holds for the background colour.
void SimulatedAdMediation::set_banner_extra_parameter(const std::string& unit, const std::string& key,
                                                      const std::string& value) {
    record(AdFormat::Banner, "set_extra_parameter", {{"unit", unit}, {"key", key}, {"value", value}});
}

void SimulatedAdMediation::set_banner_background_color(const std::string& unit, engine::Color color) {
    record(AdFormat::Banner, "set_background_color",
           {{"unit", unit}, {"color", {color.r, color.g, color.b, color.a}}});
}

void SimulatedAdMediation::show_view(AdFormat format, const std::string& unit) {
    auto it = views_.find({format, unit});
    record(format, "show", {{"unit", unit}, {"exists", it != views_.end()}});
    if (it == views_.end()) {
        engine::log_warning(std::string("max: show of a ") + to_string(format) +
                            " that was not created: " + unit);
        return;
    }
    // Remembered even while the ad is still loading, so that the payment can follow when the load
    // completes.
    it->second.visible = true;
    if (it->second.loaded) pay_view(format, unit);
}

// Hiding keeps the loaded and paid state, so the view can be shown again without a new load. An
// unknown view is recorded but gives no warning, unlike in show_view.
void SimulatedAdMediation::hide_view(AdFormat format, const std::string& unit) {
    auto it = views_.find({format, unit});
    record(format, "hide", {{"unit", unit}, {"exists", it != views_.end()}});
    if (it != views_.end()) it->second.visible = false;
}

// Erasing the entry makes the view_alive tests handed out for this view false, which marks its
// pending results as outdated.
void SimulatedAdMediation::destroy_view(AdFormat format, const std::string& unit) {
    bool existed = views_.erase({format, unit}) > 0;
    record(format, "destroy", {{"unit", unit}, {"exists", existed}});
}

// A view that was asked to show but has no ad yet counts as not visible. Unlike is_ready, this
// question is not recorded.
bool SimulatedAdMediation::is_view_visible(AdFormat format, const std::string& unit) const {
    auto it = views_.find({format, unit});
    return it != views_.end() && it->second.visible && it->second.loaded;
}

}  // namespace platform
