#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Button.h"
#include "frame/Fade.h"
#include "heart/frame/SoundController.h"

namespace heart {

// The heart character screen: opens the characters whose keys are set, keeps the choice in Constans.CHAR_NO
// and goes on to the level selection; after a level end it picks the newest open character by itself.
class CharacterSelManager : public engine::Behaviour {
  public:
    // Index = character number - 1.
    std::vector<engine::Ref<engine::Button>> chars;
    std::vector<engine::Ref<engine::GameObject>> locked;
    std::vector<engine::Ref<engine::GameObject>> rewarded_buttons;
    engine::Ref<engine::GameObject> FadeImage;
    engine::Ref<engine::GameObject> Postion_Object;
    std::vector<float> Postions;
    // The newest open character, 1 to 5.
    int CurrentCharacteNumber = 1;
    engine::Ref<frame::Fade> _Fade;
    engine::Ref<SoundController> _sc;

    void Start() override;
    void CheckCharLock();
    void CallAd();
    void Assigne_Postion(int index);
    void CharacterClicked(int tag);
    void OpenGamePlay();
    void UnlockCharacter(int ch_no);
    engine::Sequence Unlock_E(int ch_no);
    engine::Sequence Changescene();

    static void register_type();
};

}  // namespace heart
