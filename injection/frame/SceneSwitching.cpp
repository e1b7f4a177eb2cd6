/*
 * Moves the game from one hospital scene to the next and runs the loading bar. Each switch darkens
 * the fade found in Start, calls LoadStarts and loads; all but the detail scene go through
 * fadeAndLoad, which waits a second in between. Names that depend on the patient or the variant
 * come from StaticVariables, so those must be set before the load. The loading script runs two
 * things side by side: a repeating tick for the bar and a sequence for the circles.
 */
#include "injection/frame/SceneSwitching.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "frame/Exit_HeartInjection.h"
#include "injection/frame/InjectionCommon.h"
#include "injection/frame/StaticVariables.h"

namespace Injection_Module {

void Fade::register_type() {
    engine::Registry::instance().add<Fade>("Injection_Module.Fade").base<kit::SceneFade>();
}

void SwitchNextScene::Start() {
    _fade = engine::find_object_of_type<Fade>();
}

std::string SwitchNextScene::gp2Scene() {
    // A CharacterSelect of 1 goes straight to GamePlay4_Injection, whatever the variant; for other
    // values sceneTypeBool picks between two scenes.
    if (StaticVariables::CharacterSelect == 1) return "GamePlay4_Injection";
    return StaticVariables::sceneTypeBool ? "GamePlay2_Injection" : "WristGamePlay2";
}

std::string SwitchNextScene::gp3Scene() {
    return StaticVariables::sceneTypeBool ? "GamePlay3_Injection" : "BloodTest3_Injection";
}

void SwitchNextScene::switchtoDetailScene() {
    _fade->FadeIn();
    frame::Exit_HeartInjection::LoadStarts();
    // Loads at once, without the one-second wait that the other switches make.
    engine::load_scene("CharacterDetail_Injection");
}

void SwitchNextScene::switchtoGP1Scene() {
    fadeAndLoad(Next::GP1);
}

void SwitchNextScene::switchtoGP2Scene() {
    fadeAndLoad(Next::GP2);
}

void SwitchNextScene::switchtoGP3Scene() {
    fadeAndLoad(Next::GP3);
}

void SwitchNextScene::switchtoGP4Scene() {
    fadeAndLoad(Next::GP4);
}

void SwitchNextScene::switchtoFinalScene() {
    fadeAndLoad(Next::Final);
}

void SwitchNextScene::switchtoGP1Scene_BloodDraw() {
    // Called before the fade, so that it is done well before the scene loads a second later.
    StaticVariables::startBloodDraw();
    fadeAndLoad(Next::BloodDraw1);
}

void SwitchNextScene::fadeAndLoad(Next next) {
    _fade->FadeIn();
    // The back key would freeze the game under the black picture.
    frame::Exit_HeartInjection::LoadStarts();
    start_sequence(LoadAfterFade(next));
}

engine::Sequence SwitchNextScene::LoadAfterFade(Next next) {
    co_await engine::Wait{1};
    switch (next) {
        case Next::GP1:
            engine::load_scene("GamePlay1_Injection");
            break;
        case Next::GP2:
            engine::load_scene(gp2Scene());
            break;
        case Next::GP3:
            engine::load_scene(gp3Scene());
            break;
        case Next::GP4:
            engine::load_scene("GamePlay4_Injection");
            break;
        case Next::Final:
            engine::load_scene("FinalScreen_Injection");
            break;
        case Next::BloodDraw1:
            engine::load_scene("GamePlay1_BD_Injection");
            break;
    }
}

void SwitchNextScene::register_type() {
    using S = SwitchNextScene;
    engine::Registry::instance()
        .add<S>("Injection_Module.SwitchNextScene")
        .method("switchtoDetailScene", &S::switchtoDetailScene)
        .method("switchtoGP1Scene", &S::switchtoGP1Scene)
        .method("switchtoGP2Scene", &S::switchtoGP2Scene)
        .method("switchtoGP3Scene", &S::switchtoGP3Scene)
        .method("switchtoGP4Scene", &S::switchtoGP4Scene)
        .method("switchtoFinalScene", &S::switchtoFinalScene)
        .method("switchtoGP1Scene_BloodDraw", &S::switchtoGP1Scene_BloodDraw);
}

void LoadingScript::Start() {
    invoke_repeating("FillAmountFunction", 0, 0.07f);
    sound(&SoundController::LoadingBarFilling, true);
    start_sequence(CirclesOn());
}

engine::Sequence LoadingScript::CirclesOn() {
    // The pause comes before the second and third circle, so they start at 0, 0.5 and 1 s; an
    // empty entry still keeps its slot in the timing.
    for (size_t i = 0; i < circleAnimators.size() && i < 3; ++i) {
        if (i > 0) co_await engine::Wait{0.5f};
        if (circleAnimators[i]) circleAnimators[i]->set_enabled(true);
    }
}

void LoadingScript::FillAmountFunction() {
    // From empty, about 50 ticks of 0.02 fill the bar, roughly 3.5 s at 0.07 s each. The tick that
    // finds it full adds nothing and goes on to the clean-up below.
    if (BarImage->fill_amount() < 1) {
        BarImage->set_fill_amount(BarImage->fill_amount() + 0.02f);
        return;
    }
    sound(&SoundController::LoadingBarFilling, false);
    // Without this the tick would go on repeating and switch the sound and the circles off every
    // 0.07 s.
    cancel_invoke("FillAmountFunction");
    for (auto& circle : circleAnimators)
        if (circle) circle->set_enabled(false);
}

void LoadingScript::register_type() {
    using L = LoadingScript;
    engine::Registry::instance()
        .add<L>("Injection_Module.LoadingScript")
        .field("BarImage", &L::BarImage)
        .field("circleAnimators", &L::circleAnimators)
        .method("FillAmountFunction", &L::FillAmountFunction)
        .sequence("CirclesOn", &L::CirclesOn);
}

}  // namespace Injection_Module
