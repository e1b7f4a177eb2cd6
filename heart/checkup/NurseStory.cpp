/*
 * Shows the text for the current level and later enables the tool the level begins with.
 * ShowDescription, HideDiscription and StartGame are separate calls, and hiding the text does not
 * start the game.
 */
#include "heart/checkup/NurseStory.h"

#include "engine/Reflection.h"
#include "heart/Constans.h"

namespace heart {

void NurseStory::Awake() {
    invoke("ShowDescription", 0.3f);
}

// Level 1 reads entry 0. A level without an entry makes at() throw, and so does level 0, whose
// index of -1 becomes a huge unsigned number.
void NurseStory::ShowDescription() {
    _descriptionText->text = _description.at(static_cast<size_t>(Constans::GP_NO - 1));
    _descriptionPopup_Potion->set_enabled(true);
}

void NurseStory::HideDiscription() {
    _descriptionPopup_Scale->set_enabled(true);
}

// Levels 2 and 3 skip tools 0 and 1; other levels enable nothing.
void NurseStory::StartGame() {
    if (Constans::GP_NO == 1)
        _manager->EnableTool(0);
    else if (Constans::GP_NO == 2 || Constans::GP_NO == 3)
        _manager->EnableTool(2);
}

void NurseStory::register_type() {
    engine::Registry::instance()
        .add<NurseStory>("NurseStory")
        .field("_description", &NurseStory::_description)
        .field("_descriptionText", &NurseStory::_descriptionText)
        .field("_descriptionPopup_Potion", &NurseStory::_descriptionPopup_Potion)
        .field("_descriptionPopup_Scale", &NurseStory::_descriptionPopup_Scale)
        .field("_manager", &NurseStory::_manager)
        .method("ShowDescription", &NurseStory::ShowDescription)
        .method("HideDiscription", &NurseStory::HideDiscription)
        .method("StartGame", &NurseStory::StartGame);
}

}  // namespace heart
