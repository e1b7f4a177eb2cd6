#include "kit/KitRegistry.h"

#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "kit/CharacterControllerScript.h"
#include "kit/DestoryMe.h"
#include "kit/DontDestroy.h"
#include "kit/DragHint.h"
#include "kit/DragHintRect.h"
#include "kit/EnableCharacter.h"
#include "kit/Expressions.h"
#include "kit/FillLoading.h"
#include "kit/FollowMe.h"
#include "kit/LearpTowards.h"
#include "kit/PowerUp.h"
#include "kit/ReferencedFrom.h"
#include "kit/SelectRandomCharacter.h"
#include "kit/TapHintScript.h"
#include "kit/TapHintScriptRect.h"
#include "kit/TesttubeMechanism.h"
#include "kit/WorkForMe.h"

namespace game {

namespace {

using engine::Registry;

void register_faces() {
    Registry::instance()
        .add<CharacterControllerScript>("CharacterControllerScript")
        .field("characterExpressions", &CharacterControllerScript::characterExpressions)
        .method("Happy", &CharacterControllerScript::Happy)
        .method("Normal", &CharacterControllerScript::Normal)
        .method("Pain", &CharacterControllerScript::Pain);
    Registry::instance()
        .add<SelectRandomCharacter>("SelectRandomCharacter")
        .field("characters", &SelectRandomCharacter::characters)
        .field("index", &SelectRandomCharacter::index);
    Registry::instance()
        .add<EnableCharacter>("EnableCharacter")
        .field("characters", &EnableCharacter::characters);
}

void register_small_components() {
    Registry::instance()
        .add<PowerUp>("PowerUp")
        .field("rotationSpeed", &PowerUp::rotationSpeed)
        .field("reverse", &PowerUp::reverse);
    Registry::instance()
        .add<DestoryMe>("DestoryMe")
        .field("myObject", &DestoryMe::myObject)
        .field("WaitForSeconds", &DestoryMe::WaitForSeconds);
    Registry::instance().add<Injection_Module::DontDestroy>("Injection_Module.DontDestroy");
}

void register_markers() {
    Registry::instance().add<DragHint>("DragHint");
    Registry::instance().add<DragHintRect>("DragHintRect");
    Registry::instance().add<FillLoading>("FillLoading");
    Registry::instance().add<TapHintScript>("TapHintScript");
    Registry::instance().add<TapHintScriptRect>("TapHintScriptRect");
    Registry::instance().add<ReferencedFrom>("ReferencedFrom");
    Registry::instance().add<WorkForMe>("WorkForMe");
    Registry::instance().add<TesttubeMechanism>("TesttubeMechanism");
    Registry::instance().add<LearpTowards>("LearpTowards");
    Registry::instance().add<FollowMe>("FollowMe");
}

}  // namespace

void register_kit() {
    register_faces();
    register_small_components();
    register_markers();
    engine::RunStatics::add("Expressions", [] { Expressions::resetToLaunchValues(); });
}

}  // namespace game
