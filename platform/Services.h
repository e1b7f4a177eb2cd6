#pragma once

#include <memory>

#include "platform/AdMediation.h"
#include "platform/AdNetwork2.h"
#include "platform/AppUpdate.h"
#include "platform/Attribution.h"
#include "platform/CallbackQueue.h"
#include "platform/Clock.h"
#include "platform/Consent.h"
#include "platform/Gallery.h"
#include "platform/NativePlugin.h"
#include "platform/Notifications.h"
#include "platform/OpenUrl.h"
#include "platform/Quit.h"
#include "platform/Reachability.h"
#include "platform/RemoteConfig.h"
#include "platform/ScreenshotCapture.h"
#include "platform/ServiceIds.h"
#include "platform/Settings.h"
#include "platform/StoreReview.h"
#include "platform/Vibration.h"

namespace engine {
class Engine;
}

namespace platform {

class AdSimulator;
class SimulatedAdMediation;
class SimulatedAdNetwork2;
class SimulatedAnalytics;
class SimulatedAppUpdate;
class SimulatedAttribution;
class SimulatedConsent;
class SimulatedGallery;
class SimulatedNativePlugin;
class SimulatedNotifications;
class SimulatedOpenUrl;
class SimulatedQuit;
class SimulatedReachability;
class SimulatedRemoteConfig;
class SimulatedScreenshotCapture;
class SimulatedStoreReview;
class SimulatedVibration;

// The device services of one engine. Settings stay editable for the run: the simulated services read them at
// every call, so a test can change an outcome between two calls.
class Services {
  public:
    Services(engine::Engine& engine, Settings settings);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The services of the current engine; installed with default settings (and a warning) if it has none.
    static Services& current();
    static Services* current_or_null();

    Settings& settings() { return *settings_; }
    const ServiceIds& ids() const { return ids_; }
    void set_ids(ServiceIds ids) { ids_ = std::move(ids); }
    Clock& clock() { return *clock_; }
    CallbackQueue& queue() { return *queue_; }

    AdMediation& ad_mediation();
    AdNetwork2& ad_network2();
    Consent& consent();
    Analytics& analytics();
    RemoteConfig& remote_config();
    Attribution& attribution();
    StoreReview& store_review();
    AppUpdate& app_update();
    Notifications& notifications();
    Reachability& reachability();
    OpenUrl& open_url();
    Quit& quit();
    Gallery& gallery();
    ScreenshotCapture& screenshot();
    Vibration& vibration();
    NativePlugin& native_plugin();
    // A window shows full-screen ads of both networks through this; headless runs time them by the settings.
    void set_ad_presenter(AdPresenter presenter);

    // Start of a frame: notifications that came due, then the callbacks due now.
    void begin_frame();

  private:
    std::unique_ptr<Settings> settings_;  // on the heap: the services keep references to it
    ServiceIds ids_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<CallbackQueue> queue_;
    std::unique_ptr<AdSimulator> ad_simulator_;
    std::unique_ptr<SimulatedReachability> reachability_;
    std::unique_ptr<SimulatedAdMediation> ad_mediation_;
    std::unique_ptr<SimulatedAdNetwork2> ad_network2_;
    std::unique_ptr<SimulatedConsent> consent_;
    std::unique_ptr<SimulatedAnalytics> analytics_;
    std::unique_ptr<SimulatedRemoteConfig> remote_config_;
    std::unique_ptr<SimulatedAttribution> attribution_;
    std::unique_ptr<SimulatedStoreReview> store_review_;
    std::unique_ptr<SimulatedAppUpdate> app_update_;
    std::unique_ptr<SimulatedNotifications> notifications_;
    std::unique_ptr<SimulatedOpenUrl> open_url_;
    std::unique_ptr<SimulatedQuit> quit_;
    std::unique_ptr<SimulatedGallery> gallery_;
    std::unique_ptr<SimulatedScreenshotCapture> screenshot_;
    std::unique_ptr<SimulatedVibration> vibration_;
    std::unique_ptr<SimulatedNativePlugin> native_plugin_;
};

// Gives the engine its services (a PlatformSystem); a second install replaces them with new settings.
// Keys and ids come from assets/services.json of the engine's assets.
Services& install(engine::Engine& engine, const Settings& settings);

}  // namespace platform
