#pragma once

#include <functional>
#include <memory>

namespace kit {

// What a level end asks of the app around it: the banner, the interstitial behind the date gate, the
// rewarded video and the hub's fade. kit sits below the services, so the frame installs the real ones when it
// registers; until then every call does nothing (a video never completes).
class LevelEndServices {
  public:
    virtual ~LevelEndServices() = default;

    virtual void hide_banner() {}
    // An interstitial, only once the date gate is open (a missing date gate is a missing reference).
    virtual void show_level_end_ad() {}
    // The same, skipped where the date gate or the ads facade is missing.
    virtual void show_gated_ad() {}
    // `completed` runs once the reward is earned; a video that cannot be shown opens the shared
    // video-unavailable popup.
    virtual void show_rewarded_video(std::function<void()> /*completed*/) {}
    // The hub's and the heart family's full-screen fade.
    virtual void fade() {}
    // From now until the next scene the back key opens no exit popup.
    virtual void block_back_key() {}

    static LevelEndServices& current();
    // Wiring, not run state: it stays across fresh launches of a test.
    static void install(std::unique_ptr<LevelEndServices> services);
};

}  // namespace kit
