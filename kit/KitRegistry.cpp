#include "kit/KitRegistry.h"

#include "engine/Reflection.h"
#include "kit/CamFocus2D.h"
#include "kit/ChangeLayeringOrder.h"
#include "kit/CharacterControllerScript.h"
#include "kit/CharacterSpeakingAnim.h"
#include "kit/DestoryMe.h"
#include "kit/DontDestroy.h"
#include "kit/DragHint.h"
#include "kit/DragHintRect.h"
#include "kit/DragTool.h"
#include "kit/EnableCharacter.h"
#include "kit/EventTweenPlayer.h"
#include "kit/Expressions.h"
#include "kit/EyeBlinkCanvas.h"
#include "kit/EyeBlinker.h"
#include "kit/EyeCloseAnim.h"
#include "kit/FillLoading.h"
#include "kit/FollowMe.h"
#include "kit/HeartBeat_Animationn.h"
#include "kit/HoppingLetters.h"
#include "kit/ItemSpawner.h"
#include "kit/LearpTowards.h"
#include "kit/LevelCompletePopup.h"
#include "kit/LightsScript.h"
#include "kit/LineRender_Joints.h"
#include "kit/MoveEyeBallToCursor.h"
#include "kit/MoveToandFrom.h"
#include "kit/MovingReward.h"
#include "kit/NewExpression.h"
#include "kit/ParallaxEffect.h"
#include "kit/ParticleSortLayerScript.h"
#include "kit/PlayITween.h"
#include "kit/PlayITween_Injection.h"
#include "kit/PowerUp.h"
#include "kit/ProgressBar.h"
#include "kit/QuadHeartbeatAnimation.h"
#include "kit/ReferencedFrom.h"
#include "kit/ScaleHeightToScreenHeight.h"
#include "kit/SceneFade.h"
#include "kit/ScrollMe.h"
#include "kit/SelectRandomCharacter.h"
#include "kit/SlowdownWarning.h"
#include "kit/SpinnerController.h"
#include "kit/TapHintScript.h"
#include "kit/TapHintScriptRect.h"
#include "kit/TesttubeMechanism.h"
#include "kit/TweenPlayer.h"
#include "kit/TypeWriter.h"
#include "kit/WorkForMe.h"
#include "kit/lr_LineController.h"

namespace game {

namespace {

using engine::Registry;

void register_tween_players() {
    using kit::TweenPlayer;
    Registry::instance()
        .add<TweenPlayer>("kit.TweenPlayer")
        .field("callType", &TweenPlayer::callType)
        .field("useCallDelay", &TweenPlayer::useCallDelay)
        .field("callDelayTime", &TweenPlayer::callDelayTime)
        .field("playFromInitialValues", &TweenPlayer::playFromInitialValues)
        .field("tweenType", &TweenPlayer::tweenType)
        .field("tweenValue", &TweenPlayer::tweenValue)
        .field("durationType", &TweenPlayer::durationType)
        .field("duration", &TweenPlayer::duration)
        .field("delay", &TweenPlayer::delay)
        .field("easeType", &TweenPlayer::easeType)
        .field("loopType", &TweenPlayer::loopType)
        .field("isLocal", &TweenPlayer::isLocal)
        .field("ignoreTimeScale", &TweenPlayer::ignoreTimeScale)
        .method("PlayTween", &TweenPlayer::PlayTween)
        .method("PlayTweenReverse", &TweenPlayer::PlayTweenReverse);
    using kit::EventTweenPlayer;
    Registry::instance()
        .add<EventTweenPlayer>("kit.EventTweenPlayer")
        .base<TweenPlayer>()
        .field("callbackTrigger", &EventTweenPlayer::callbackTrigger)
        .field("eventCallbacks", &EventTweenPlayer::eventCallbacks)
        .method("InvokeEventCallback", &EventTweenPlayer::InvokeEventCallback);
    Registry::instance().add<PlayITween>("PlayITween").base<EventTweenPlayer>();
    Registry::instance().add<PlayITween_Injection>("PlayITween_Injection").base<EventTweenPlayer>();
}

void register_eye_blinks() {
    using kit::EyeBlinker;
    Registry::instance()
        .add<EyeBlinker>("kit.EyeBlinker")
        .sequence("EyeBlinkAnimE", &EyeBlinker::EyeBlinkAnimE);
    Registry::instance().add<EyeBlinkCanvas>("EyeBlinkCanvas").base<EyeBlinker>();
    Registry::instance()
        .add<EyeCloseAnim>("EyeCloseAnim")
        .field("eyeClose", &EyeCloseAnim::eyeClose)
        .field("eyesSprite1", &EyeCloseAnim::eyesSprite1)
        .field("eyesSprite2", &EyeCloseAnim::eyesSprite2)
        .method("eyeCloseAnimation", &EyeCloseAnim::eyeCloseAnimation)
        .sequence("EyesAnim", &EyeCloseAnim::EyesAnim);
}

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
    Registry::instance()
        .add<NewExpression>("NewExpression")
        .field("expImages", &NewExpression::expImages)
        .sequence("PainExpression", &NewExpression::PainExpression);
    Registry::instance()
        .add<MoveEyeBallToCursor>("MoveEyeBallToCursor")
        .field("minX", &MoveEyeBallToCursor::minX)
        .field("maxX", &MoveEyeBallToCursor::maxX)
        .field("minY", &MoveEyeBallToCursor::minY)
        .field("maxY", &MoveEyeBallToCursor::maxY);
}

void register_speaking() {
    Registry::instance()
        .add<TypeWriter>("TypeWriter")
        .field("writingSound", &TypeWriter::writingSound)
        .field("boardGoingSound", &TypeWriter::boardGoingSound)
        .field("storyBoard", &TypeWriter::storyBoard)
        .field("storyPanel", &TypeWriter::storyPanel)
        .field("IsCompleted", &TypeWriter::IsCompleted)
        .field("stories", &TypeWriter::stories)
        .field("textField", &TypeWriter::textField)
        .field("story", &TypeWriter::story)
        .method("GoOutNow", &TypeWriter::GoOutNow)
        .method("Complete", &TypeWriter::Complete)
        .sequence("PlayText", &TypeWriter::PlayText);
    Registry::instance()
        .add<CharacterSpeakingAnim>("CharacterSpeakingAnim")
        .field("whooshSound", &CharacterSpeakingAnim::whooshSound)
        .field("autoContinue", &CharacterSpeakingAnim::autoContinue)
        .field("typewriter", &CharacterSpeakingAnim::typewriter)
        .field("character", &CharacterSpeakingAnim::character)
        .field("chatBox", &CharacterSpeakingAnim::chatBox)
        .field("expressions", &CharacterSpeakingAnim::expressions)
        .method("GoOut", &CharacterSpeakingAnim::GoOut);
}

void register_heartbeats() {
    Registry::instance()
        .add<HeartBeat_Animationn>("HeartBeat_Animationn")
        .field("ChestSprtie1", &HeartBeat_Animationn::ChestSprtie1)
        .field("ChestSprtie2", &HeartBeat_Animationn::ChestSprtie2)
        .method("ChestAnimation", &HeartBeat_Animationn::ChestAnimation)
        .sequence("ChestAnimation_New", &HeartBeat_Animationn::ChestAnimation_New);
    Registry::instance()
        .add<QuadHeartbeatAnimation>("QuadHeartbeatAnimation")
        .field("scrollSpeed", &QuadHeartbeatAnimation::scrollSpeed);
}

void register_camera_and_layering() {
    Registry::instance()
        .add<ParallaxEffect>("ParallaxEffect")
        .field("levels", &ParallaxEffect::levels)
        .field("choke", &ParallaxEffect::choke)
        .field("scrollSpeed", &ParallaxEffect::scrollSpeed);
    Registry::instance().add<ScaleHeightToScreenHeight>("ScaleHeightToScreenHeight");
    Registry::instance()
        .add<ParticleSortLayerScript>("ParticleSortLayerScript")
        .field("particle", &ParticleSortLayerScript::particle);
    using Injection_Module::ChangeLayeringOrder;
    Registry::instance()
        .add<ChangeLayeringOrder>("Injection_Module.ChangeLayeringOrder")
        .field("parent", &ChangeLayeringOrder::parent)
        .field("ordersToAdd", &ChangeLayeringOrder::ordersToAdd)
        .method("ChangeLayerOrder", &ChangeLayeringOrder::ChangeLayerOrder);
    Registry::instance().add<lr_LineController>("lr_LineController");
    Registry::instance()
        .add<LineRender_Joints>("LineRender_Joints")
        .field("points", &LineRender_Joints::points)
        .field("line", &LineRender_Joints::line);
    Registry::instance()
        .add<ProgressBar>("ProgressBar")
        .field("progressBarFill", &ProgressBar::progressBarFill)
        .field("useScale", &ProgressBar::useScale)
        .field("fillValue", &ProgressBar::fillValue)
        .method("UpdateBarFill", &ProgressBar::UpdateBarFill);
}

void register_small_components() {
    Registry::instance().add<ItemSpawner>("ItemSpawner").field("items", &ItemSpawner::items);
    Registry::instance()
        .add<MoveToandFrom>("MoveToandFrom")
        .field("From", &MoveToandFrom::From)
        .field("To", &MoveToandFrom::To)
        .method("ShowMe", &MoveToandFrom::ShowMe);
    Registry::instance()
        .add<MovingReward>("MovingReward")
        .field("PlayITween_Injection", &MovingReward::PlayITween_Injection)
        .field("_randomPosition", &MovingReward::_randomPosition)
        .method("Reset", &MovingReward::Reset);
    Registry::instance()
        .add<SpinnerController>("SpinnerController")
        .field("spinnerGO", &SpinnerController::spinnerGO)
        .field("speed", &SpinnerController::speed)
        .method("SwipeDetect", &SpinnerController::SwipeDetect);
    Registry::instance()
        .add<ScrollMe>("ScrollMe")
        .field("_Scroll", &ScrollMe::_Scroll)
        .field("_To", &ScrollMe::_To)
        .field("_Speed", &ScrollMe::_Speed);
    Registry::instance()
        .add<LightsScript>("LightsScript")
        .field("sideLight", &LightsScript::sideLight)
        .field("midLight", &LightsScript::midLight)
        .method("SideLightStart", &LightsScript::SideLightStart);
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
    kit::DragTool::register_type();
    kit::CamFocus2D::register_type();
    kit::SceneFade::register_type();
    kit::SlowdownWarning::register_type();
    kit::HoppingLetters::register_type();
    kit::LevelCompletePopup::register_type();
    register_tween_players();
    register_eye_blinks();
    register_faces();
    register_speaking();
    register_heartbeats();
    register_camera_and_layering();
    register_small_components();
    register_markers();
}

}  // namespace game
