#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "kit/RunState.h"

namespace services {

// Shows the popup that says no rewarded video is available; every failed rewarded-video request calls it.
// Persistent; the first one wins for the whole run.
class VideoUnavailablePresenter : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<VideoUnavailablePresenter> instance;
    };
    inline static engine::Ref<VideoUnavailablePresenter>& instance = kit::RunState::of<RunValues>().instance;
    // No lookup: the presenter must sit in the first scene.
    static engine::Ref<VideoUnavailablePresenter> Instance() { return instance; }

    engine::Ref<engine::GameObject> videoUnavailablePopup;

    void ShowVideoUnavailablePopup();

    void Awake() override;

    static void register_type();
};

}  // namespace services
