#pragma once

#include <array>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/AdTypes.h"
#include "platform/Analytics.h"
#include "platform/Notifications.h"

namespace platform {

// How one ad format behaves on one network.
struct AdFormatSettings {
    bool load_succeeds = true;
    double load_delay_s = 0.5;
    int load_error_code = 204;
    ShowOutcome show_outcome = ShowOutcome::Completed;
    // How long a full-screen ad stays up before it closes by itself (when no presenter shows it).
    double show_duration_s = 2.0;
    // When the reward arrives, relative to the close; negative = before the close.
    double reward_delay_s = 0;
    double reward_amount = 1;
    // Revenue of one impression in the network's currency.
    double revenue = 0.0005;
    bool clicked = false;
};

struct AdNetworkSettings {
    std::string network_name;
    std::string currency = "USD";
    // False: the SDK never reports that it is initialised.
    bool initializes = true;
    double init_delay_s = 0.2;
    std::array<AdFormatSettings, kAdFormatCount> formats{};

    AdFormatSettings& format(AdFormat f) { return formats[static_cast<size_t>(f)]; }
    const AdFormatSettings& format(AdFormat f) const { return formats[static_cast<size_t>(f)]; }
};

enum class ConsentAnswer { Allowed, Denied, Error };
struct ConsentSettings {
    bool required = false;
    ConsentAnswer answer = ConsentAnswer::Allowed;
    bool form_shows = true;
    double delay_s = 0;
};

struct AnalyticsSettings {
    DependencyStatus dependencies = DependencyStatus::Available;
    double delay_s = 0;
};

struct RemoteConfigSettings {
    // Values on the remote side, as text (the service's own representation).
    std::map<std::string, std::string> values;
    bool fetch_succeeds = true;
    double fetch_delay_s = 0.5;
    bool activate_succeeds = true;
};

struct NotificationSettings {
    bool permission_granted = true;
    // The notification the app was started from, if any.
    std::optional<NotificationIntent> launch_intent;
};

enum class ReviewAnswer { Shows, Fails, PrepareFails };
struct ReviewSettings {
    ReviewAnswer answer = ReviewAnswer::Shows;
    double delay_s = 0;
};

enum class UpdateAnswer { Available, None, CheckFails };
struct UpdateSettings {
    UpdateAnswer answer = UpdateAnswer::None;
    bool accept = true;
    std::optional<int> staleness_days;
    int priority = 0;
    double download_s = 1.0;
    bool install_fails = false;
    double delay_s = 0;
};

struct AttributionSettings {
    bool conversion_succeeds = true;
    int request_status = 200;
};

struct GallerySettings {
    // A file path, or none for a cancelled pick.
    std::optional<std::string> pick;
};

struct ScreenshotSettings {
    // Empty: folders under the system's temporary folder.
    std::string folder;
    std::string cache_folder;
};

// How the simulated device behaves. Built in code, or read from a JSON file (comments allowed).
struct Settings {
    bool online = true;
    // ISO date-time the device clock starts at; none = the real clock.
    std::optional<std::string> device_date;
    // The device's time zone; none = UTC for a set date, the system's zone for the real clock.
    std::optional<int> device_utc_offset_minutes;
    // Start value of the services' test mode (the ad SDKs' test mode and debugger, attribution debug).
    bool test_mode = false;
    AdNetworkSettings max = network_defaults(AdNetworkId::Max);
    AdNetworkSettings admob = network_defaults(AdNetworkId::Admob);
    ConsentSettings consent;
    AnalyticsSettings analytics;
    RemoteConfigSettings remote_config;
    NotificationSettings notifications;
    ReviewSettings review;
    UpdateSettings update;
    AttributionSettings attribution;
    GallerySettings gallery;
    ScreenshotSettings screenshot;

    AdNetworkSettings& network(AdNetworkId id) { return id == AdNetworkId::Max ? max : admob; }
    const AdNetworkSettings& network(AdNetworkId id) const { return id == AdNetworkId::Max ? max : admob; }

    // A missing file gives the defaults; a file that is not valid JSON gives the defaults with an error
    // naming the line.
    // Bad or unknown values are reported and keep their defaults. Every problem is logged.
    static Settings load(const std::string& path);
    static Settings parse(const std::string& text, const std::string& label);
    static Settings from_json(const nlohmann::json& json, const std::string& label);

  private:
    static AdNetworkSettings network_defaults(AdNetworkId id);
};

}  // namespace platform
