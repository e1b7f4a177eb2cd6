#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "injection/BloodDrawFrame.h"

class Exit_HeartInjection;

namespace Injection_Module {

class SoundEffectPlay;

// The blood-draw patient's goodbye: the figure loops a short frame animation while the speech popup types
// its thanks; then the popup shrinks, sparkles play and the congratulation screen opens the level end. The
// corner menu switches the music and goes home.
class FinalScreen_BloodDraw : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> CongratesScreen;
    engine::Ref<engine::GameObject> FadeObj;
    float wordsPerSecond = 2;
    engine::Ref<Exit_HeartInjection> exit;

    void Start() override;
    void Update() override;

    engine::Sequence TextStart();
    void AnimRepeat();
    engine::Sequence AnimationStart();
    engine::Sequence TextComplete();

    void musicButton(engine::GameObject* image);
    void settingBtnClick();
    void settigAnimFinish();
    void HomeButton();
    void SetWordsPerSecond(float newVal);

    bool typing() const { return textAnimBool; }
    bool menuClosed() const { return menu.closed(); }
    static const std::string& sentence();

    static void register_type();

  private:
    void showFrame(engine::GameObject* o, int frame) const;
    void buttonSound();

    engine::Ref<SoundEffectPlay> MSState;
    engine::Ref<engine::GameObject> anim;
    engine::Ref<engine::GameObject> popupText;
    blood_draw::CornerMenu menu;
    float timeElapsed = 0;
    bool textAnimBool = false;
};

}  // namespace Injection_Module
