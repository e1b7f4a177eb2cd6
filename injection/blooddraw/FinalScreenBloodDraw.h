#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/audio/SpokenLine.h"
#include "injection/blooddraw/BloodDrawFrame.h"

namespace frame {
class Exit_HeartInjection;
}

namespace Injection_Module {

class SoundEffectPlay;

// The blood-draw patient's goodbye: the figure loops a short frame animation while the speech popup types
// its thanks; then the popup shrinks, sparkles play and the congratulation screen opens the level end. The
// corner menu switches the music and goes home.
class FinalScreen_BloodDraw : public BloodDrawScreen {
  public:
    engine::Ref<engine::GameObject> CongratesScreen;
    float wordsPerSecond = 2;
    engine::Ref<frame::Exit_HeartInjection> exit;

    void Start() override;
    void Update() override;

    engine::Sequence TextStart();
    void AnimRepeat();
    engine::Sequence AnimationStart();
    engine::Sequence TextComplete();

    void HomeButton();
    void SetWordsPerSecond(float newVal);

    bool typing() const { return textAnimBool; }
    static const std::string& sentence();

    static void register_type();

  private:
    void showFrame(engine::GameObject* o, int frame) const;

    engine::Ref<engine::GameObject> anim;
    engine::Ref<engine::GameObject> popupText;
    float timeElapsed = 0;
    bool textAnimBool = false;
    // The thanks, said aloud as its typing begins.
    engine::SpokenLine thanks_;
};

}  // namespace Injection_Module
