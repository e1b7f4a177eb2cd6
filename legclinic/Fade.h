#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/SceneFade.h"

namespace FootSurgery_Module {

// The leg clinic's cover-image fade, the newest of which callers reach through `_instance`; its fast pair
// covers and uncovers in half a second. A scene component, not kept across scenes.
class Fade : public kit::SceneFade {
  public:
    inline static engine::Ref<Fade> _instance;

    void FadeInFast();
    void FadeOutFast();
    engine::Sequence FadeOutFastE();

    void Awake() override;
    void OnDestroy() override;

    static void register_type();

  protected:
    void on_start() override { _instance = this; }

  private:
    // A load that fails gives the screen back.
    void clearAfterFailedLoad();
    int failedLoadListener_ = 0;
};

}  // namespace FootSurgery_Module
