/*
 * Joins the level-path games to the rest of the program: one call to register_levelgames hands the
 * hub an entry for the "levelgames" area and adds the games' component types to the engine's
 * registry. The hub entry passes its choice on through stored state, not through a call into a
 * game. GameManager_Hyper reads both the stored level and the notification flag when it wakes, so
 * they have to be set before that. ITweenPlay is described in full here, while the other types go
 * in through their own or their group's register function.
 */
#include "levelgames/LevelGamesRegistry.h"

#include "engine/Reflection.h"
#include "kit/HospitalEntry.h"
#include "kit/MyUtils.h"
#include "levelgames/FingerDrag.h"
#include "levelgames/GameManager_BodyParts.h"
#include "levelgames/ITweenPlay.h"
#include "levelgames/Keys.h"
#include "levelgames/SceneFader.h"
#include "levelgames/footcare/RegisterFootCare.h"
#include "levelgames/heartline/CameraEffects.h"
#include "levelgames/heartline/Challenges.h"
#include "levelgames/heartline/CircleMovement.h"
#include "levelgames/heartline/MenuController.h"
#include "levelgames/injection/RegisterInjectionLevels.h"

namespace game {

namespace {

void register_heartline() {
    using namespace levelgames;
    CircleMovement::register_type();
    ChallengeInfo::register_type();
    ChallengeGenerator::register_type();
    CollisionSensor::register_type();
    MenuController::register_type();
    LogoScene::register_type();
    CameraController::register_type();
    Boundaries::register_type();
    BackgroundMoveScript::register_type();
    CameraShaker::register_type();
}

}  // namespace

void register_levelgames() {
    using namespace levelgames;
    // The hub's path opens a foot-care level by its index; a notification's special customer gets its own.
    kit::add_hospital({.area = "levelgames",
                       .openLevel =
                           [](const kit::PathLevel& opened) {
                               // GameManager_Hyper::Awake reads the same key and takes the number
                               // as an index into its levels, counted from 0.
                               kit::MyUtils::SetInt(levelgames::keys::FootCareLevel, opened.level);
                           },
                       .forNotification = [] { GameManager_BodyParts::_fromnotification = true; }});
    using engine::Registry;
    using Injection::ITweenPlay;
    // The string is the registered name and need not match the member: SetCurrentValuesAsTarget
    // leads to SetCurrentValuesAsTargetOf, so renaming the member must leave the string alone.
    Registry::instance()
        .add<ITweenPlay>("Injection.ITweenPlay")
        .base<kit::TweenPlayer>()
        .field("forwardCallbackTrigger", &ITweenPlay::forwardCallbackTrigger)
        .field("forwardEventCallbacks", &ITweenPlay::forwardEventCallbacks)
        .field("reverseCallbackTrigger", &ITweenPlay::reverseCallbackTrigger)
        .field("reverseEventCallbacks", &ITweenPlay::reverseEventCallbacks)
        .method("InvokeForwardEventCallback", &ITweenPlay::InvokeForwardEventCallback)
        .method("InvokeReverseEventCallback", &ITweenPlay::InvokeReverseEventCallback)
        .method("PlayTweenWithOriginalDelay", &ITweenPlay::PlayTweenWithOriginalDelay)
        .method("PlayTweenReverseWithOriginalDelay", &ITweenPlay::PlayTweenReverseWithOriginalDelay)
        .method("PlayTweenReverseWithOriginalDelayAlways",
                &ITweenPlay::PlayTweenReverseWithOriginalDelayAlways)
        .method("SetCurrentValuesAsTarget", &ITweenPlay::SetCurrentValuesAsTargetOf);
    GameManager_BodyParts::register_type();
    levelgames::SceneFader::register_type();
    levelgames::FingerDrag::register_type();
    register_heartline();
    levelgames::register_footcare();
    levelgames::register_injection_levels();
}

}  // namespace game
