#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace frame {
class Exit_HeartInjection;
}

namespace eye {

class Fade_Eye;
class SoundController_Eye;

// The patient carousel: four patients, one shown in front, turned by the arrow buttons.
class SelectionManager_Eye : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> frontCharacters;
    std::vector<engine::Ref<engine::GameObject>> backCharacters;
    int selectedCharacterIndex = 0;
    engine::Ref<SoundController_Eye> _soundController;

    void Start() override;
    void LeftButton();
    void RightButton();

    static void register_type();

  private:
    void show();
};

// A patient card: it slides in from the left whenever it is shown; touched, it stores its patient and opens
// the check-up.
class CharacterSelect_Eye : public engine::Behaviour {
  public:
    int characterPrefKey = 1;
    engine::Ref<frame::Exit_HeartInjection> exit;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<Fade_Eye> _fade;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ObjectPointerDown();
    engine::Sequence LoadCheckUp();

    static void register_type();
};

// Shows the stored patient's figure among four.
class CharacterSelectOfGameplay1 : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> character1;
    engine::Ref<engine::GameObject> character2;
    engine::Ref<engine::GameObject> character3;
    engine::Ref<engine::GameObject> character4;
    int character = 0;

    void Start() override;

    static void register_type();
};

// Shows the stored patient's eye.
class EyeSelect : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> imgOfEye;
    engine::Sprite spriteOfEye;
    int character = 0;

    void Start() override;

    static void register_type();
};

}  // namespace eye
