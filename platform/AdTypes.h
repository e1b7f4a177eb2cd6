#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// "max" is the mediation network, "admob" the second network.
enum class AdNetworkId { Max, Admob };
enum class AdFormat { Banner, Mrec, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline constexpr int kAdFormatCount = 6;
enum class ShowOutcome { Completed, Skipped, Fails };

const char* to_string(AdNetworkId network);
// The names used in settings and traces: "banner", "mrec", "interstitial", ...
const char* to_string(AdFormat format);
const char* to_string(ShowOutcome outcome);
std::optional<AdFormat> ad_format_from_string(std::string_view text);
std::optional<ShowOutcome> show_outcome_from_string(std::string_view text);
// The format text the mediation SDK puts into its ad data ("INTER", "REWARDED", ...).
const char* mediation_format_label(AdFormat format);

struct AdError {
    int code = 0;
    std::string message;
};

// The ad data the mediation SDK hands to its events.
struct AdInfo {
    std::string ad_unit_identifier;
    std::string ad_format;
    std::string network_name;
    std::string placement;
    double revenue = 0;
};

// A paid event of the second network.
struct AdValue {
    int64_t value_micros = 0;
    std::string currency_code;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// Anchor of a mediation banner or medium rectangle.
enum class BannerAnchor {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
// Position of a banner view of the second network.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* to_string(BannerAnchor anchor);
const char* to_string(AdPosition position);

struct AdSize {
    int width = 320;
    int height = 50;
    bool operator==(const AdSize&) const = default;
    static AdSize banner() { return {320, 50}; }
    static AdSize medium_rectangle() { return {300, 250}; }
    // The anchored adaptive banner for a screen `width` wide.
    static AdSize anchored_adaptive(int width, bool landscape);
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

// What a full-screen ad shows, for a presenter that puts it on screen.
struct AdPresentation {
    AdNetworkId network = AdNetworkId::Max;
    AdFormat format = AdFormat::Interstitial;
    std::string unit_id;
    std::string placement;
    bool rewarded = false;
    double duration_s = 0;
};

// Takes over a full-screen ad (a placeholder panel in a window) and calls `closed` when the player closes it;
// `completed` says whether a rewarded ad was watched to its end.
using AdPresenter = std::function<void(const AdPresentation&, std::function<void(bool completed)> closed)>;

}  // namespace platform
