#include "levelgames/LevelGamesRegistry.h"

#include "engine/Reflection.h"
#include "levelgames/GameManager_BodyParts.h"
#include "levelgames/ITweenPlay.h"

namespace game {

void register_levelgames() {
    using engine::Registry;
    using Injection::ITweenPlay;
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
}

}  // namespace game
