#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/AdTypes.h"

namespace engine {
class Button;
class Engine;
class Text;
}  // namespace engine

namespace platform {

// The placeholder of a full-screen ad in a window: a persistent overlay over everything that swallows the
// pointer, shows what is playing and counts down in real time (the game may have stopped its clock). When
// the countdown ends it closes by itself, watched, as a real network's ad does and as the headless one does:
// a child who cannot find the close button is not stuck behind it. A rewarded ad can be skipped before
// that, without its reward. Closing reports the outcome once and removes the overlay.
class AdPanel : public engine::Behaviour {
  public:
    // completed: watched to the end (always true for a close after the countdown).
    using Closed = std::function<void(bool completed)>;

    static constexpr const char* kObjectName = "AdPanel";

    // `link` expires when the ad's SDK is gone; the panel then closes without a report.
    static AdPanel& open(engine::Engine& engine, const AdPresentation& ad, const std::string& network_name,
                         Closed closed, std::weak_ptr<const void> link);

    double remaining_s() const;
    bool countdown_over() const { return remaining_s() <= 0; }
    bool rewarded() const { return rewarded_; }
    engine::Button* close_button() const { return close_button_.get(); }
    // Null for ads that cannot be skipped, and once the countdown is over.
    engine::Button* skip_button() const;
    engine::Text* countdown_text() const { return countdown_.get(); }
    engine::Text* title_text() const { return title_.get(); }

    void Update() override;
    void OnDestroy() override;

  private:
    void refresh();
    void finish(bool completed, bool remove);

    double opened_at_ = 0;
    double duration_s_ = 0;
    bool rewarded_ = false;
    bool finished_ = false;
    Closed closed_;
    std::weak_ptr<const void> link_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Button> close_button_;
    engine::Ref<engine::Button> skip_button_;
};

}  // namespace platform
