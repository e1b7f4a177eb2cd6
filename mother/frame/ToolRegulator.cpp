/*
 * Ends a short level by showing its finish popup when TraySequencer::NextToolEnable finds no tool
 * left to offer. Other scenes, and a short level with no popup set, do nothing at that point.
 */
#include "mother/frame/ToolRegulator.h"

#include "engine/Reflection.h"

namespace Mother_Module {

void ToolRegulator::past_last_tool() {
    if (IamShortLevel && FinishPopUp) FinishPopUp->set_active(true);
}

void ToolRegulator::register_type() {
    engine::Registry::instance()
        .add<ToolRegulator>("Mother_Module.ToolRegulator")
        .base<TraySequencer>()
        .field("isSixthScene", &ToolRegulator::isSixthScene)
        .field("IamShortLevel", &ToolRegulator::IamShortLevel)
        .field("_CurrentLevel", &ToolRegulator::_CurrentLevel)
        .field("FinishPopUp", &ToolRegulator::FinishPopUp);
}

}  // namespace Mother_Module
