#pragma once

#include "engine/Component.h"

namespace frame {

// A cover shown while a scene loads. When the load fails the running scene stays, so the cover hides itself
// and the child gets the screen back. Any cover that stands over a load carries it: the loading panel, the
// heart family's fade image.
class LoadingPanel : public engine::Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;

    static void register_type();

  private:
    int listener_ = 0;
};

}  // namespace frame
