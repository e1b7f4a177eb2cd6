/*
 * Wakes the foot or the hand manager as the scene loads, chosen by the saved level or by the
 * notification flag. It runs once, in Awake, and a manager left unset is skipped.
 */
#include "levelgames/GameManager_BodyParts.h"

#include "engine/Random.h"
#include "engine/Reflection.h"
#include "kit/MyUtils.h"
#include "levelgames/Keys.h"

namespace levelgames {

void GameManager_BodyParts::Awake() {
    CurrentLevel = kit::MyUtils::GetInt(levelgames::keys::FootCareLevel, 0);
    auto activate = [](const engine::Ref<engine::GameObject>& manager) {
        if (manager) manager->set_active(true);
    };
    // Outranks the saved level: such a customer gets the foot manager whatever the level is.
    if (_fromnotification) {
        activate(_footManager);
        return;
    }
    // Tested first, so levels past _both are drawn at random. With limits 4, 9 and 9, level 3 is
    // foot, 7 is hand and 10 is a draw, where 1 means hand.
    if (CurrentLevel > _both) {
        a = engine::Random::range(0, 2);
        activate(a == 1 ? _handManager : _footManager);
    } else if (CurrentLevel <= _footLevels) {
        activate(_footManager);
    } else if (CurrentLevel <= _handLevels) {
        activate(_handManager);
    }
}

void GameManager_BodyParts::register_type() {
    engine::Registry::instance()
        .add<GameManager_BodyParts>("GameManager_BodyParts")
        .field("_footLevels", &GameManager_BodyParts::_footLevels)
        .field("_handLevels", &GameManager_BodyParts::_handLevels)
        .field("_both", &GameManager_BodyParts::_both)
        .field("_footManager", &GameManager_BodyParts::_footManager)
        .field("_handManager", &GameManager_BodyParts::_handManager)
        .field("a", &GameManager_BodyParts::a)
        .field("CurrentLevel", &GameManager_BodyParts::CurrentLevel);
}

}  // namespace levelgames
