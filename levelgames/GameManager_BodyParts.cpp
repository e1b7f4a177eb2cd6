#include "levelgames/GameManager_BodyParts.h"

#include "engine/Reflection.h"
#include "engine/RunStatics.h"

void GameManager_BodyParts::register_type() {
    engine::Registry::instance().add<GameManager_BodyParts>("GameManager_BodyParts");
    engine::RunStatics::add("GameManager_BodyParts", [] { _fromnotification = false; });
}
