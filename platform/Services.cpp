/*
 * Builds the simulated device services, owns them and makes them reachable through the running
 * engine. install() puts a Services into the engine's PlatformSystem, and current() looks it up
 * there. Most of the simulations share one CallbackQueue, whose callbacks run when PlatformSystem
 * calls begin_frame() at the input step of a frame.
 */
#include "platform/Services.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "platform/AdSimulator.h"
#include "platform/PlatformSystem.h"
#include "platform/SimulatedAdMediation.h"
#include "platform/SimulatedAdNetwork2.h"
#include "platform/SimulatedAnalytics.h"
#include "platform/SimulatedAppUpdate.h"
#include "platform/SimulatedAttribution.h"
#include "platform/SimulatedConsent.h"
#include "platform/SimulatedGallery.h"
#include "platform/SimulatedNativePlugin.h"
#include "platform/SimulatedNotifications.h"
#include "platform/SimulatedOpenUrl.h"
#include "platform/SimulatedQuit.h"
#include "platform/SimulatedReachability.h"
#include "platform/SimulatedRemoteConfig.h"
#include "platform/SimulatedScreenshotCapture.h"
#include "platform/SimulatedStoreReview.h"
#include "platform/SimulatedVibration.h"

namespace platform {

Services::Services(engine::Engine& engine, Settings settings)
    : settings_(std::make_unique<Settings>(std::move(settings))),
      ids_(ServiceIds::load(ServiceIds::default_path(engine.assets().root()))) {
    // Refers to the copy owned by this object; the constructor's parameter has been moved from by
    // now.
    Settings& s = *settings_;
    // The clock, the queue and then the ad simulator come first because the services below are
    // built from references to them; dereferencing one of these pointers before it is filled would
    // be undefined.
    clock_ = std::make_unique<Clock>(engine, s);
    queue_ = std::make_unique<CallbackQueue>(engine);
    ad_simulator_ = std::make_unique<AdSimulator>(*queue_, s);
    reachability_ = std::make_unique<SimulatedReachability>(s);
    // Both ad services are given the same simulator.
    ad_mediation_ = std::make_unique<SimulatedAdMediation>(*ad_simulator_);
    ad_network2_ = std::make_unique<SimulatedAdNetwork2>(*ad_simulator_);
    consent_ = std::make_unique<SimulatedConsent>(*queue_, s);
    analytics_ = std::make_unique<SimulatedAnalytics>(*queue_, s);
    remote_config_ = std::make_unique<SimulatedRemoteConfig>(*queue_, s, *clock_);
    attribution_ = std::make_unique<SimulatedAttribution>(*queue_, s);
    store_review_ = std::make_unique<SimulatedStoreReview>(*queue_, s);
    app_update_ = std::make_unique<SimulatedAppUpdate>(*queue_, s);
    notifications_ = std::make_unique<SimulatedNotifications>(*queue_, s, *clock_);
    open_url_ = std::make_unique<SimulatedOpenUrl>();
    quit_ = std::make_unique<SimulatedQuit>();
    gallery_ = std::make_unique<SimulatedGallery>(*queue_, s);
    screenshot_ = std::make_unique<SimulatedScreenshotCapture>(*queue_, s);
    vibration_ = std::make_unique<SimulatedVibration>();
    native_plugin_ = std::make_unique<SimulatedNativePlugin>();
    engine::Trace::current().record(
        "service", "installed",
        {{"online", s.online}, {"device_date", Clock::to_iso(clock_->now())}, {"test_mode", s.test_mode}});
}

// Defined here, where the included headers make the owned classes complete, as unique_ptr needs to
// delete them.
Services::~Services() = default;

// Null when there is no engine or no PlatformSystem in it. Unlike current(), it never installs
// anything, so it suits code that may run before setup or after shutdown.
Services* Services::current_or_null() {
    engine::Engine* e = engine::Engine::current_or_null();
    if (!e) return nullptr;
    auto* system = e->system<PlatformSystem>();
    return system ? &system->services() : nullptr;
}

Services& Services::current() {
    engine::Engine& e = engine::Engine::current();
    if (auto* system = e.system<PlatformSystem>()) return system->services();
    engine::log_warning("platform: services used before they were installed; using default settings");
    // Installs default settings so that the caller still gets working services. A later install()
    // replaces them, along with any state they have gathered.
    return install(e, Settings{});
}

// This and the accessors below need no null check, since the constructor fills every pointer.
// Ownership stays here, and a reference lasts only as long as this Services.
AdMediation& Services::ad_mediation() {
    return *ad_mediation_;
}
AdNetwork2& Services::ad_network2() {
    return *ad_network2_;
}
Consent& Services::consent() {
    return *consent_;
}
Analytics& Services::analytics() {
    return *analytics_;
}
RemoteConfig& Services::remote_config() {
    return *remote_config_;
}
Attribution& Services::attribution() {
    return *attribution_;
}
StoreReview& Services::store_review() {
    return *store_review_;
}
AppUpdate& Services::app_update() {
    return *app_update_;
}
Notifications& Services::notifications() {
    return *notifications_;
}
Reachability& Services::reachability() {
    return *reachability_;
}
OpenUrl& Services::open_url() {
    return *open_url_;
}
Quit& Services::quit() {
    return *quit_;
}
Gallery& Services::gallery() {
    return *gallery_;
}
ScreenshotCapture& Services::screenshot() {
    return *screenshot_;
}
Vibration& Services::vibration() {
    return *vibration_;
}
NativePlugin& Services::native_plugin() {
    return *native_plugin_;
}

void Services::set_ad_presenter(AdPresenter presenter) {
    // Set on the simulator shared by ad_mediation_ and ad_network2_, so one call covers both.
    ad_simulator_->set_presenter(std::move(presenter));
}

void Services::begin_frame() {
    // Whatever this step posts to the queue carries the current frame number, so deliver() leaves
    // it for a later frame.
    notifications_->deliver_due();
    queue_->deliver();
}

Services& install(engine::Engine& engine, const Settings& settings) {
    // The new set is built in full before the old one is touched, so an exception here leaves the
    // old services in place.
    auto services = std::make_unique<Services>(engine, settings);
    if (auto* system = engine.system<PlatformSystem>()) {
        // Destroys the previous Services, so references taken from it earlier must not be used
        // after this. The PlatformSystem itself stays in the engine.
        system->replace(std::move(services));
        return system->services();
    }
    return engine.add_system(std::make_unique<PlatformSystem>(std::move(services))).services();
}

}  // namespace platform
