#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "mother/MotherSingleton.h"

namespace Mother_Module {

class EyeBlink;

// The surgery scene's level-complete popup: the level end opens it; its selection-screen button goes back to
// the module's selection screen at once (the level end shows no ad).
class PopupManager : public Mother_Module::Singleton<PopupManager> {
  public:
    engine::Ref<engine::Image> blink;
    engine::Ref<EyeBlink> blinkingEye;
    engine::Ref<engine::Image> PopUp;
    engine::Ref<engine::Image> transparentBG;
    engine::Ref<engine::GameObject> pre1;
    engine::Ref<engine::GameObject> pre2;

    void Awake() override;

    void removeObject();
    void showPopupFinal();
    engine::Sequence ShowAds();
    void loadSelectionScreen();

    static void register_type();
};

}  // namespace Mother_Module
