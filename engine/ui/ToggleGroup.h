#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, a click cannot turn the last one off.
class ToggleGroup : public Behaviour {
  public:
    bool allow_switch_off = false;

    bool any_toggles_on() const;
    // Turns every other toggle of the group off.
    void notify_toggle_on(Toggle& on, bool send_callback);
    void register_toggle(Toggle& t);
    void unregister_toggle(Toggle& t);

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
