#pragma once

#include <memory>
#include <string>
#include "kit/RunState.h"

namespace services {

// Events, ad views and levels wrapper with no service behind it; its call sites stay so that one can be
// plugged in.
class Tavrisk_ByteBrew {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        std::unique_ptr<Tavrisk_ByteBrew> _Instance;
    };
    inline static std::unique_ptr<Tavrisk_ByteBrew>& _Instance = kit::RunState::of<RunValues>()._Instance;
    static Tavrisk_ByteBrew& Instance();

    void initByteBrew();
    void logSimpleEvent(const std::string& eventName);
    void logParametierizedEvent(const std::string& eventName, const std::string& parameterName,
                                const std::string& value);
    void trackBannerAd(const std::string& adLocation, const std::string& adID, const std::string& adProvider);
    void trackOpenAd(const std::string& adID, const std::string& adProvider);
    void trackInterAd(const std::string& adLocation, const std::string& adID, const std::string& adProvider);
    void trackRVAd(const std::string& adLocation, const std::string& adID, const std::string& adProvider);
    void levelStarted(const std::string& mode, const std::string& levelNumber);
    void levelCompleted(const std::string& mode, const std::string& levelNumber);
    void levelFailed(const std::string& mode, const std::string& levelNumber);
};

}  // namespace services
