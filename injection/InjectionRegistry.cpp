#include "injection/InjectionRegistry.h"

#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "injection/CharacterAnimation.h"
#include "injection/InjectionEyeBlinkCanvas.h"
#include "injection/StaticVariables.h"
#include "injection/speakAnimScript.h"

namespace game {

void register_injection() {
    using engine::Registry;
    using InjectionBlink = Injection_Module::EyeBlinkCanvas;
    Registry::instance()
        .add<InjectionBlink>("Injection_Module.EyeBlinkCanvas")
        .base<kit::EyeBlinker>()
        .field("eyeBlinkSprite1", &InjectionBlink::eyeBlinkSprite1)
        .field("eyeBlinkSprite2", &InjectionBlink::eyeBlinkSprite2)
        .field("BlinkWithTwo", &InjectionBlink::BlinkWithTwo)
        .sequence("EyeBlinkAnim2", &InjectionBlink::EyeBlinkAnim2);
    Registry::instance()
        .add<Injection_Module::speakAnimScript>("Injection_Module.speakAnimScript")
        .sequence("SpeakAnim", &Injection_Module::speakAnimScript::SpeakAnim);
    using Injection_Module::CharacterAnimation;
    Registry::instance()
        .add<CharacterAnimation>("Injection_Module.CharacterAnimation")
        .field("Character", &CharacterAnimation::Character)
        .method("eyeCloseAnimation", &CharacterAnimation::eyeCloseAnimation)
        .method("PainAnimation", &CharacterAnimation::PainAnimation)
        .sequence("EyesAnim", &CharacterAnimation::EyesAnim)
        .sequence("PainAnim", &CharacterAnimation::PainAnim);
    engine::RunStatics::add("Injection_Module.StaticVariables",
                            [] { Injection_Module::StaticVariables::resetToLaunchValues(); });
}

}  // namespace game
