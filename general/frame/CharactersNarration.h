#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/audio/SpokenLine.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Text.h"

namespace GeneralHospital_Module {

// The opening dialogue: the patient's line typed out, the nurse slides in and answers, then a done button
// fades the overlay away.
class CharactersNarration : public engine::Behaviour {
  public:
    std::string characterDialogue;
    std::string nurseDialogue;
    engine::Ref<engine::GameObject> char1;
    engine::Ref<engine::Text> charText;
    engine::Ref<engine::Text> nurseText;
    engine::Ref<engine::TweenPosition> bottomBar;
    engine::Ref<engine::TweenPosition> nurse;
    engine::Ref<engine::TweenPosition> done;
    engine::Ref<engine::GameObject> trans;

    void Start() override;
    void DoneClick();
    engine::Sequence CharacterSpeak();
    engine::Sequence NurseSpeak();
    engine::Sequence TransBgAlpha();

    // The typing's steps: the line's 16-bit units, as the text was kept where the game was made.
    static std::vector<std::string> typing_steps(const std::string& utf8);

    static void register_type();

  private:
    // Each line is said aloud as its typing begins.
    engine::SpokenLine patientLine_;
    engine::SpokenLine nurseLine_;
};

}  // namespace GeneralHospital_Module
