#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/AdTypes.h"

namespace services {

// What the banner managers of both networks share: a banner and a medium rectangle ("big"), each shown,
// hidden, loaded, refused and clicked by the same rules on the facade's flags. A network says whether it has
// a view to take down and how, and logs requests, clicks and revenue to its own analytics.
class BannerManager : public engine::Behaviour {
  public:
    void hideBanner() { hide(false); }
    void hideBigBanner() { hide(true); }
    void log(const std::string& text);

  protected:
    // Clears a hide asked for earlier, so the banner about to load stays up.
    void beginShow(bool big);
    void logAdaptive(bool adaptiveAllowed);
    void hide(bool big);
    // False when a hide came while the banner loaded: it is taken down at once instead of being shown.
    bool onLoaded(bool big);
    void onLoadFailed(const platform::AdError& error, bool big);
    void markClicked();

    virtual bool hasView(bool big) const = 0;
    virtual void dropView(bool big) = 0;
};

}  // namespace services
