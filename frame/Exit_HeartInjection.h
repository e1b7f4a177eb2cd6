#pragma once

#include "frame/ExitPopup.h"

namespace frame {

// The app's exit popup: the back key asks whether to quit and freezes play.
class Exit_HeartInjection : public frame::ExitPopup<Exit_HeartInjection> {
  public:
    static constexpr const char* kLogName = "Exit popup";

    // Every scene that starts loading another calls this: the back key then waits for the next scene, whose
    // popup lets it through exitDelay after that scene starts. A back press during a fade would freeze the
    // game under the fade's full-screen image.
    static void LoadStarts();
    // The load did not happen (the scene is missing): the back key works again here. Each popup calls it on
    // every failed load the engine reports.
    static void LoadCancelled();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void register_type();

  private:
    int failedLoadListener_ = 0;
};

}  // namespace frame
