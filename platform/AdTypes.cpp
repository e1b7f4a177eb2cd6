/*
 * Turns the ad enums into text and back, and works out the adaptive banner's size. The parsers
 * compare against to_string, so a name is spelled in one place for both directions. The tables and
 * the format loop depend on the enumerators' order and count in the header.
 */
#include "platform/AdTypes.h"

#include <algorithm>
#include <cmath>

namespace platform {

const char* to_string(AdNetworkId network) {
    return network == AdNetworkId::Max ? "max" : "admob";
}

const char* to_string(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Mrec:
            return "mrec";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::RewardedInterstitial:
            return "rewarded_interstitial";
        case AdFormat::AppOpen:
            return "app_open";
    }
    // Reached only by a value outside the enum, since each format returns above.
    return "banner";
}

const char* to_string(ShowOutcome outcome) {
    switch (outcome) {
        case ShowOutcome::Completed:
            return "completed";
        case ShowOutcome::Skipped:
            return "skipped";
        case ShowOutcome::Fails:
            return "fails";
    }
    return "completed";
}

std::optional<AdFormat> ad_format_from_string(std::string_view text) {
    // Relies on the formats being numbered from 0 without gaps; a new one is found only if
    // kAdFormatCount grows with it. The match is exact, so "Banner" gives nullopt.
    for (int i = 0; i < kAdFormatCount; ++i)
        if (text == to_string(static_cast<AdFormat>(i))) return static_cast<AdFormat>(i);
    return std::nullopt;
}

std::optional<ShowOutcome> show_outcome_from_string(std::string_view text) {
    // A new outcome must be added to this list as well, or its name will not parse.
    for (ShowOutcome o : {ShowOutcome::Completed, ShowOutcome::Skipped, ShowOutcome::Fails})
        if (text == to_string(o)) return o;
    return std::nullopt;
}

const char* mediation_format_label(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::Mrec:
            return "MREC";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::RewardedInterstitial:
            return "REWARDED_INTER";
        case AdFormat::AppOpen:
            return "APPOPEN";
    }
    return "BANNER";
}

const char* to_string(BannerAnchor anchor) {
    // Indexed by the enum's value, so the names must keep the order of BannerAnchor.
    static const char* names[] = {"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                  "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    return names[static_cast<int>(anchor)];
}

const char* to_string(AdPosition position) {
    // AdPosition has its own order, different from BannerAnchor, so the two tables cannot be
    // shared.
    static const char* names[] = {"Top",        "Bottom",      "TopLeft", "TopRight",
                                  "BottomLeft", "BottomRight", "Center"};
    return names[static_cast<int>(position)];
}

// In portrait a width of 360 gives 56.25, rounded to 56; in landscape 1280 gives 102, cut to 90. A
// width of 0 or less counts as 1 and gets the lowest height, 50 or 32.
AdSize AdSize::anchored_adaptive(int width, bool landscape) {
    width = std::max(width, 1);
    // The network's anchored adaptive heights stay within these bounds for phones and tablets.
    int h = static_cast<int>(std::lround(width * (landscape ? 0.08 : 0.15625)));
    return {width, std::clamp(h, landscape ? 32 : 50, 90)};
}

}  // namespace platform
