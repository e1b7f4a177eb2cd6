#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace services {

// The dialog shown when there is no internet connection: the player quits or retries.
class NoInternetDialog : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> landscape;
    engine::Ref<engine::GameObject> portrait;

    void quite();
    void retry();

    void Start() override;

    static void register_type();

  private:
    // The panel of the current screen orientation.
    engine::Ref<engine::GameObject> currentPanel() const;
};

}  // namespace services
