#include "injection/blooddraw/FinalScreenBloodDraw.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/Exit_HeartInjection.h"
#include "injection/frame/InjectionCommon.h"
#include "injection/frame/SmallComponents.h"
#include "injection/frame/StaticVariables.h"

namespace Injection_Module {

namespace {

std::string frame(int n) {
    return "Final Screen/Char_" + std::to_string(StaticVariables::CharacterSelect) + "/sprite_" +
           std::to_string(n);
}

}  // namespace

const std::string& FinalScreen_BloodDraw::sentence() {
    static const std::string text =
        "Thank you so much for treatment.I am feeling so well now. If i feel low again, i will definitely "
        "come "
        "to your clinic.";
    return text;
}

void FinalScreen_BloodDraw::Start() {
    start_frame();
    anim = engine::find("anim");
    popupText = engine::find("PopupText");
    showFrame(engine::find("Character"), 1);
    thanks_.set(sentence());
    start_sequence("TextStart");
    invoke_repeating("AnimRepeat", 0.1f, 2.5f);
}

void FinalScreen_BloodDraw::showFrame(engine::GameObject* o, int n) const {
    blood_draw::show_sprite(o, frame(n));
}

engine::Sequence FinalScreen_BloodDraw::TextStart() {
    co_await engine::Wait{1};
    textAnimBool = true;
    thanks_.say();
}

void FinalScreen_BloodDraw::Update() {
    if (!textAnimBool) return;
    timeElapsed += engine::Time::delta_time() * 5;
    float w = timeElapsed * wordsPerSecond;
    const std::string& text = sentence();
    auto* label = popupText ? popupText->get_component<engine::Text>() : nullptr;
    for (size_t i = 0; i < text.size(); ++i) {
        w -= 1;
        if (w <= 0) {
            if (label) label->text = text.substr(0, i);
            return;
        }
    }
    if (label) label->text = text;
    textAnimBool = false;
    cancel_invoke("AnimRepeat");
    start_sequence("TextComplete");
}

void FinalScreen_BloodDraw::AnimRepeat() {
    start_sequence("AnimationStart");
}

engine::Sequence FinalScreen_BloodDraw::AnimationStart() {
    // The object may go with the scene while a run waits.
    engine::Ref<engine::GameObject> figure = anim;
    co_await engine::Wait{1};
    if (!figure) co_return;
    showFrame(figure.get(), 2);
    blood_draw::show_image(figure.get(), true);
    for (int n = 3; n <= 6; ++n) {
        co_await engine::Wait{n == 3 ? 0.5f : 0.3f};
        if (!figure) co_return;
        showFrame(figure.get(), n);
    }
}

engine::Sequence FinalScreen_BloodDraw::TextComplete() {
    co_await engine::Wait{0.5f};
    if (engine::GameObject* popup = engine::find("Popup"))
        if (auto* tween = popup->get_component<engine::TweenScale>()) tween->play_reverse();
    co_await engine::Wait{2};
    if (engine::GameObject* sparkles = engine::find("Sparkles"))
        if (auto* particles = sparkles->get_component<engine::ParticleSystem>()) particles->play();
    if (MSState) MSState->audioClipSound(10, 0);
    if (CongratesScreen) CongratesScreen->set_active(true);
}

void FinalScreen_BloodDraw::HomeButton() {
    if (exit) exit->StopIEnum();
    buttonSound();
    std::string character = "LevelsCharacter" + std::to_string(StaticVariables::CharacterSelectAsli);
    engine::log_info("LevelProgression ___ Completed ___ " + character);
    log_event("LevelProgression", "Completed", character);
    StaticVariables::resetAllVariables();
    StaticVariables::cameAfterLevelEnd = true;
    engine::load_scene("SelectionScene_Injection");
}

void FinalScreen_BloodDraw::SetWordsPerSecond(float newVal) {
    wordsPerSecond = newVal;
}

void FinalScreen_BloodDraw::register_type() {
    using F = FinalScreen_BloodDraw;
    engine::Registry::instance()
        .add<F>("Injection_Module.FinalScreen_BloodDraw")
        .base<BloodDrawScreen>()
        .field("CongratesScreen", &F::CongratesScreen)
        .field("wordsPerSecond", &F::wordsPerSecond)
        .field("exit", &F::exit)
        .sequence("TextStart", &F::TextStart)
        .method("AnimRepeat", &F::AnimRepeat)
        .sequence("AnimationStart", &F::AnimationStart)
        .sequence("TextComplete", &F::TextComplete)
        .method("HomeButton", &F::HomeButton)
        .method("SetWordsPerSecond", &F::SetWordsPerSecond);
}

}  // namespace Injection_Module
