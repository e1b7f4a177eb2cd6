#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/RunState.h"

namespace frame {
class Exit_HeartInjection;
}

namespace Injection_Module {

class SwitchNextScene;

// The hospital's patient selection: locks the patients not yet earned, starts the tapped one, and after the
// level-complete popup's Done starts the next patient by itself.
class SelectionScene : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool FromNextButton = false;
    };
    // Set by the popup's Done before it comes back here.
    inline static bool& FromNextButton = kit::RunState::of<RunValues>().FromNextButton;

    std::vector<engine::Ref<engine::GameObject>> levels;
    std::vector<engine::Ref<engine::GameObject>> cutomer;
    engine::Ref<SwitchNextScene> _switchNextScene;
    int LoadNextLevel = 0;
    engine::Ref<frame::Exit_HeartInjection> exit;
    bool isClick = true;
    engine::Ref<engine::GameObject> loading;

    void Start() override;

    void CharacterSelected(int CharacterSelect);
    void LoadScene();
    void LeftArrow(engine::GameObject* arrow);
    void RightArrow(engine::GameObject* arrow);
    void backButton();

    engine::Sequence LevelStart();
    engine::Sequence ButtonTouchEnable(engine::GameObject* arrow);

    static void register_type();

  private:
    void lockCheck();
    void moveCarousel(engine::GameObject* arrow, int step);
};

// The detail card of patients 1 to 5: the patient, the card of this level's variant, and Next to the
// check-up.
class DetailSceneManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Characters;
    engine::Ref<engine::GameObject> Detail1;
    engine::Ref<engine::GameObject> Detail2;
    engine::Ref<engine::GameObject> Popup;
    engine::Ref<SwitchNextScene> _switchNextScene;

    void Start() override;
    void nextScene();
    engine::Sequence PopupOpen();

    static void register_type();
};

}  // namespace Injection_Module
