#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Text.h"
#include "heart/checkup/SP_Manager.h"
#include "kit/PlayITween.h"

namespace heart {

// The nurse's description of the case that opens each check-up level; its start button brings the level's
// first tool.
class NurseStory : public engine::Behaviour {
  public:
    // Index = level - 1.
    std::vector<std::string> _description;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::TweenPosition> _descriptionPopup_Potion;
    engine::Ref<PlayITween> _descriptionPopup_Scale;
    engine::Ref<SP_Manager> _manager;

    void Awake() override;
    void ShowDescription();
    void HideDiscription();
    void StartGame();

    static void register_type();
};

}  // namespace heart
