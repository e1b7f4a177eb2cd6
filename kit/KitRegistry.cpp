/*
 * Tells the engine's registry the names of the kit's components, with the fields, methods and
 * sequences that can be reached by name. register_kit is the way in: it runs the register_type
 * functions of some types and then the group functions here, which register the rest. Each chain
 * adds one type and then hangs its members on it. The strings are keys, matched against text used
 * elsewhere, such as the names given to start_sequence and invoke_repeating, so a changed string
 * has to change on both sides.
 */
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

// Goes from the base type upward: TweenPlayer holds the common settings, EventTweenPlayer adds the
// listeners, and the two PlayITween names build on that. A setting is listed once, on the type
// that declares it, and not again on those derived from it.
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
    // forward_callback hands the tween the text "InvokeEventCallback", so the method must be
    // registered under exactly that string, or the listeners in eventCallbacks are not reached.
    Registry::instance()
        .add<EventTweenPlayer>("kit.EventTweenPlayer")
        .base<TweenPlayer>()
        .field("callbackTrigger", &EventTweenPlayer::callbackTrigger)
        .field("eventCallbacks", &EventTweenPlayer::eventCallbacks)
        .method("InvokeEventCallback", &EventTweenPlayer::InvokeEventCallback);
    // A name with no members listed of its own: base links it to EventTweenPlayer, and through
    // that to the fields and play methods of TweenPlayer.
    Registry::instance().add<kit::PlayITween>("PlayITween").base<EventTweenPlayer>();
    Registry::instance().add<kit::PlayITween_Injection>("PlayITween_Injection").base<EventTweenPlayer>();
}

void register_eye_blinks() {
    using kit::EyeBlinker;
    // start_blinking starts the loop by the text "EyeBlinkAnimE", so that name has to be known as
    // a sequence. The image has no field here because Start finds it on the component's own
    // object.
    Registry::instance()
        .add<EyeBlinker>("kit.EyeBlinker")
        .sequence("EyeBlinkAnimE", &EyeBlinker::EyeBlinkAnimE);
    Registry::instance().add<kit::EyeBlinkCanvas>("EyeBlinkCanvas").base<EyeBlinker>();
    // The two calls have different roles: the repeating timer in Awake names eyeCloseAnimation, a
    // plain method, and that method names EyesAnim, a sequence. If either string differs from the
    // one in the component, the closing doesn't play. eyeCloseImg is left out because Awake fills
    // it from eyeClose.
    Registry::instance()
        .add<kit::EyeCloseAnim>("EyeCloseAnim")
        .field("eyeClose", &kit::EyeCloseAnim::eyeClose)
        .field("eyesSprite1", &kit::EyeCloseAnim::eyesSprite1)
        .field("eyesSprite2", &kit::EyeCloseAnim::eyesSprite2)
        .method("eyeCloseAnimation", &kit::EyeCloseAnim::eyeCloseAnimation)
        .sequence("EyesAnim", &kit::EyeCloseAnim::EyesAnim);
}

// Expressions has no entry here although its header is included: it holds shared statics and is
// not a component that an object could carry.
void register_faces() {
    Registry::instance()
        .add<kit::CharacterControllerScript>("CharacterControllerScript")
        .field("characterExpressions", &kit::CharacterControllerScript::characterExpressions)
        .method("Happy", &kit::CharacterControllerScript::Happy)
        .method("Normal", &kit::CharacterControllerScript::Normal)
        .method("Pain", &kit::CharacterControllerScript::Pain);
    // Works as a pair with EnableCharacter, which shows the choice again on a later screen. Only
    // an index passes between them, so both character lists should hold the same patients in the
    // same order.
    Registry::instance()
        .add<kit::SelectRandomCharacter>("SelectRandomCharacter")
        .field("characters", &kit::SelectRandomCharacter::characters)
        .field("index", &kit::SelectRandomCharacter::index);
    // The list may be empty, and then nobody is shown. An index outside it falls back to the first
    // entry: a stored 3 with three characters shows entry 0.
    Registry::instance()
        .add<kit::EnableCharacter>("EnableCharacter")
        .field("characters", &kit::EnableCharacter::characters);
    Registry::instance()
        .add<kit::NewExpression>("NewExpression")
        .field("expImages", &kit::NewExpression::expImages)
        .sequence("PainExpression", &kit::NewExpression::PainExpression);
    Registry::instance()
        .add<kit::MoveEyeBallToCursor>("MoveEyeBallToCursor")
        .field("minX", &kit::MoveEyeBallToCursor::minX)
        .field("maxX", &kit::MoveEyeBallToCursor::maxX)
        .field("minY", &kit::MoveEyeBallToCursor::minY)
        .field("maxY", &kit::MoveEyeBallToCursor::maxY);
}

// An ordinary call is added with method and a coroutine with sequence. TypeWriter has both kinds,
// so a new member must go in with the call that fits how it runs.
void register_speaking() {
    Registry::instance()
        .add<kit::TypeWriter>("TypeWriter")
        .field("writingSound", &kit::TypeWriter::writingSound)
        .field("boardGoingSound", &kit::TypeWriter::boardGoingSound)
        .field("storyBoard", &kit::TypeWriter::storyBoard)
        .field("storyPanel", &kit::TypeWriter::storyPanel)
        .field("IsCompleted", &kit::TypeWriter::IsCompleted)
        .field("stories", &kit::TypeWriter::stories)
        .field("textField", &kit::TypeWriter::textField)
        .field("story", &kit::TypeWriter::story)
        .method("GoOutNow", &kit::TypeWriter::GoOutNow)
        .method("Complete", &kit::TypeWriter::Complete)
        .sequence("PlayText", &kit::TypeWriter::PlayText);
    Registry::instance()
        .add<kit::CharacterSpeakingAnim>("CharacterSpeakingAnim")
        .field("whooshSound", &kit::CharacterSpeakingAnim::whooshSound)
        .field("autoContinue", &kit::CharacterSpeakingAnim::autoContinue)
        .field("typewriter", &kit::CharacterSpeakingAnim::typewriter)
        .field("character", &kit::CharacterSpeakingAnim::character)
        .field("chatBox", &kit::CharacterSpeakingAnim::chatBox)
        .field("expressions", &kit::CharacterSpeakingAnim::expressions)
        .method("GoOut", &kit::CharacterSpeakingAnim::GoOut);
}

void register_heartbeats() {
    // ChestAnimation is named by the repeating timer and ChestAnimation_New by ChestAnimation, so
    // both strings must stay equal to those in the component. The sprite keys follow the members'
    // spelling, "Sprtie" included; tidying a key would cut it off from data stored under the old
    // one.
    Registry::instance()
        .add<kit::HeartBeat_Animationn>("HeartBeat_Animationn")
        .field("ChestSprtie1", &kit::HeartBeat_Animationn::ChestSprtie1)
        .field("ChestSprtie2", &kit::HeartBeat_Animationn::ChestSprtie2)
        .method("ChestAnimation", &kit::HeartBeat_Animationn::ChestAnimation)
        .sequence("ChestAnimation_New", &kit::HeartBeat_Animationn::ChestAnimation_New);
    Registry::instance()
        .add<kit::QuadHeartbeatAnimation>("QuadHeartbeatAnimation")
        .field("scrollSpeed", &kit::QuadHeartbeatAnimation::scrollSpeed);
}

void register_camera_and_layering() {
    Registry::instance()
        .add<kit::ParallaxEffect>("ParallaxEffect")
        .field("levels", &kit::ParallaxEffect::levels)
        .field("choke", &kit::ParallaxEffect::choke)
        .field("scrollSpeed", &kit::ParallaxEffect::scrollSpeed);
    // Registered by name alone: the chain offers no field to set and no method to call by name.
    Registry::instance().add<kit::ScaleHeightToScreenHeight>("ScaleHeightToScreenHeight");
    Registry::instance()
        .add<kit::ParticleSortLayerScript>("ParticleSortLayerScript")
        .field("particle", &kit::ParticleSortLayerScript::particle);
    using Injection_Module::ChangeLayeringOrder;
    // The key carries the namespace, with a dot in place of the double colon, while the kit types
    // in this function are registered without theirs.
    Registry::instance()
        .add<ChangeLayeringOrder>("Injection_Module.ChangeLayeringOrder")
        .field("parent", &ChangeLayeringOrder::parent)
        .field("ordersToAdd", &ChangeLayeringOrder::ordersToAdd)
        .method("ChangeLayerOrder", &ChangeLayeringOrder::ChangeLayerOrder);
    Registry::instance().add<kit::lr_LineController>("lr_LineController");
    Registry::instance()
        .add<kit::LineRender_Joints>("LineRender_Joints")
        .field("points", &kit::LineRender_Joints::points)
        .field("line", &kit::LineRender_Joints::line);
    Registry::instance()
        .add<kit::ProgressBar>("ProgressBar")
        .field("progressBarFill", &kit::ProgressBar::progressBarFill)
        .field("useScale", &kit::ProgressBar::useScale)
        .field("fillValue", &kit::ProgressBar::fillValue)
        .method("UpdateBarFill", &kit::ProgressBar::UpdateBarFill);
}

void register_small_components() {
    // Only the list needs a key. The spawner passes its sequences to start_sequence as objects,
    // not as text, so they are not registered. It uses entries 0 and 1; further items in the list
    // are not spawned.
    Registry::instance().add<kit::ItemSpawner>("ItemSpawner").field("items", &kit::ItemSpawner::items);
    Registry::instance()
        .add<kit::MoveToandFrom>("MoveToandFrom")
        .field("From", &kit::MoveToandFrom::From)
        .field("To", &kit::MoveToandFrom::To)
        .method("ShowMe", &kit::MoveToandFrom::ShowMe);
    // "PlayITween_Injection" is here the key of a field of MovingReward. The type of the same name
    // is registered separately, among the tween players.
    Registry::instance()
        .add<kit::MovingReward>("MovingReward")
        .field("PlayITween_Injection", &kit::MovingReward::PlayITween_Injection)
        .field("_randomPosition", &kit::MovingReward::_randomPosition)
        .method("Reset", &kit::MovingReward::Reset);
    Registry::instance()
        .add<kit::SpinnerController>("SpinnerController")
        .field("spinnerGO", &kit::SpinnerController::spinnerGO)
        .field("speed", &kit::SpinnerController::speed)
        .method("SwipeDetect", &kit::SpinnerController::SwipeDetect);
    Registry::instance()
        .add<kit::ScrollMe>("ScrollMe")
        .field("_Scroll", &kit::ScrollMe::_Scroll)
        .field("_To", &kit::ScrollMe::_To)
        .field("_Speed", &kit::ScrollMe::_Speed);
    Registry::instance()
        .add<kit::LightsScript>("LightsScript")
        .field("sideLight", &kit::LightsScript::sideLight)
        .field("midLight", &kit::LightsScript::midLight)
        .method("SideLightStart", &kit::LightsScript::SideLightStart);
    Registry::instance()
        .add<kit::PowerUp>("PowerUp")
        .field("rotationSpeed", &kit::PowerUp::rotationSpeed)
        .field("reverse", &kit::PowerUp::reverse);
    // WaitForSeconds is a field of this component, not a wait made by a sequence.
    Registry::instance()
        .add<kit::DestoryMe>("DestoryMe")
        .field("myObject", &kit::DestoryMe::myObject)
        .field("WaitForSeconds", &kit::DestoryMe::WaitForSeconds);
    Registry::instance().add<Injection_Module::DontDestroy>("Injection_Module.DontDestroy");
}

// Names registered without members. FillLoading, for one, is an empty class that scenes carry as a
// marker, so its name must be known even though there is nothing to set or call. A type here that
// gains a field for scenes to set needs that field chained on, as in the functions above.
void register_markers() {
    Registry::instance().add<kit::DragHint>("DragHint");
    Registry::instance().add<kit::DragHintRect>("DragHintRect");
    Registry::instance().add<kit::FillLoading>("FillLoading");
    Registry::instance().add<kit::TapHintScript>("TapHintScript");
    Registry::instance().add<kit::TapHintScriptRect>("TapHintScriptRect");
    Registry::instance().add<kit::ReferencedFrom>("ReferencedFrom");
    Registry::instance().add<kit::WorkForMe>("WorkForMe");
    Registry::instance().add<kit::TesttubeMechanism>("TesttubeMechanism");
    Registry::instance().add<kit::LearpTowards>("LearpTowards");
    Registry::instance().add<kit::FollowMe>("FollowMe");
}

}  // namespace

// Has to run before anything looks up one of these names, such as a start_sequence call given
// text.
void register_kit() {
    // These types list their members in a static function of their own, which can also name
    // private and protected members; the free functions above can't. Add a new type in one of the
    // two ways, not both.
    kit::DragTool::register_type();
    kit::CamFocus2D::register_type();
    kit::SceneFade::register_type();
    kit::SlowdownWarning::register_type();
    kit::HoppingLetters::register_type();
    kit::LevelCompletePopup::register_type();
    // No group names another group's type as its base, so inheritance doesn't depend on the order
    // of these calls. Inside a group it is different: there each base is added ahead of the types
    // that build on it, and a new derived type should follow suit.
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
