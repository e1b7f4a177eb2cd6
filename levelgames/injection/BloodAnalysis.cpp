/*
 * Runs two blood tests as timed sequences. In the first, a held finger drains the syringe until
 * InectionTestTube hands over to AccelationMovement through StartTube, which caps the tube and
 * counts shakes until the virus panel shows; Complete winds that back and reports to Tool. In the
 * second, TestTubeProcess fills one tube per tap, then runs a clock while one tube, picked at the
 * start, loses its blue, and WorkComplete reports to Tool. The flags _Completed, _detectShake and
 * _InjectingProcess keep a stage from taking input out of turn.
 */
#include "levelgames/injection/BloodAnalysis.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/iTween.h"
#include "kit/SetActive.h"
#include "levelgames/injection/InjectionGame.h"

namespace Injection {

namespace {

using kit::set_active;

// Takes the plain Tweener pointer so that one helper serves both the position and the colour
// tween.
void enable_and_play(engine::Tweener* t, bool forward) {
    if (!t) return;
    t->set_enabled(true);
    t->play(forward);
}

}  // namespace

// ---- emptying the syringe

void InectionTestTube::Update() {
    // The liquid's y scale doubles as the amount left, so draining stops at zero even if the
    // finger stays down.
    if (_Completed || !Hold || !_Blood || _Blood->transform().local_scale().y <= 0) return;
    if (_Handle) {
        engine::Vector3 p = _Handle->transform().local_position();
        _Handle->transform().set_local_position({p.x, p.y - _HandleDownValue, 0});
    }
    engine::Vector3 s = _Blood->transform().local_scale();
    // Amounts are per held frame, not per second: from a scale of 1 with _BloodScaleValue 0.01,
    // the syringe lasts about 100 held frames.
    _Blood->transform().set_local_scale({s.x, s.y - _BloodScaleValue, 0});
    ++_count;
    // Every second held frame releases a drop. The count survives letting go, so a new hold
    // carries on where the last one stopped.
    if (_count % 2 == 0) DropBlood();
}

void InectionTestTube::DropBlood() {
    ++_openCount;
    int drops = static_cast<int>(_BloodDrops.size());
    engine::log_info("_openCount : " + std::to_string(_openCount) +
                     " _BloodDrops.Length : " + std::to_string(drops));
    if (_openCount >= 5) set_active(Hint, false);
    // The counter was raised before this test. With six entries, calls 1 to 4 show entries 1 to 4
    // and call 5 ends the stage.
    if (_openCount < drops - 1) {
        set_active(_BloodDrops[_openCount], true);
    } else {
        // Update returns early from now on, so the shake test is started only once from here.
        _Completed = true;
        if (_AccelationMovement) _AccelationMovement->StartTube();
    }
}

void InectionTestTube::register_type() {
    using T = InectionTestTube;
    engine::Registry::instance()
        .add<T>("Injection.InectionTestTube")
        .base<Mechanism>()
        .field("_Handle", &T::_Handle)
        .field("_HandleDownValue", &T::_HandleDownValue)
        .field("_Blood", &T::_Blood)
        .field("_BloodScaleValue", &T::_BloodScaleValue)
        .field("_BloodDrops", &T::_BloodDrops)
        .field("Hint", &T::Hint)
        .field("_AccelationMovement", &T::_AccelationMovement)
        .method("SetHold", &T::SetHold);
}

// ---- the shake test

void AccelationMovement::StartTube() {
    start_sequence(start_tube());
}

engine::Sequence AccelationMovement::start_tube() {
    play(_Injection);
    set_active(_Cap, true);
    co_await engine::Wait{1};
    // Shakes count only after the cap has had its second; until then FixedUpdate returns at once.
    _detectShake = true;
    set_active(_ShakeHint, true);
}

void AccelationMovement::FixedUpdate() {
    if (!_detectShake || !_Object) return;
    engine::Transform& tube = _Object->transform();
    // The sideways reading becomes the target z angle: 0.5 at speed 10 asks for 5.
    _value = engine::Input::acceleration().x * speed;
    if (std::fabs(_value - tube.local_rotation().z) > 2) {
        ++_count;
        // The test for a positive interval also avoids a division by zero. An interval of 3
        // changes the colour on every third counted step.
        if (_changeColorAt > 0 && _count % _changeColorAt == 0) _ChangeColor();
    }
    // Eases toward the target instead of jumping: with a fixed step of 0.02 s, each step covers
    // 0.16 of the remaining turn.
    tube.set_local_rotation(engine::Quaternion::slerp(tube.local_rotation(),
                                                      engine::Quaternion::euler(0, 0, _value),
                                                      engine::Time::fixed_delta_time() * 8));
}

// Each call raises green by 0.01. Starting from 0, it takes about 70 calls to reach 0.7, where the
// colour stops changing and the virus is revealed.
void AccelationMovement::_ChangeColor() {
    g += 0.01f;
    if (g < 0.7f) {
        set_blood_colour({r, g, b, 1});
    } else {
        // Cleared before the reveal starts; otherwise the next counted shake would start a second
        // one.
        _detectShake = false;
        start_sequence(_virusDetected());
    }
}

void AccelationMovement::set_blood_colour(const engine::Color& c) {
    if (!_Blood) return;
    // Writes into the shared material itself, so whatever else uses that material changes colour
    // too, and the colour stays until it is written again.
    if (std::shared_ptr<engine::Material> m = _Blood->shared_material()) m->color = c;
}

// Reaches the same reveal without waiting for the colour to get there.
void AccelationMovement::VirusDetected() {
    _detectShake = false;
    start_sequence(_virusDetected());
}

// The tweens are played 0.4 s in, and the panel with its tap prompt follows 0.8 s later, 1.2 s
// after the start.
engine::Sequence AccelationMovement::_virusDetected() {
    if (_tweenPosition) _tweenPosition->set_enabled(true);
    if (_tweenColor) _tweenColor->set_enabled(true);
    set_active(_ShakeHint, false);
    co_await engine::Wait{0.4f};
    enable_and_play(_tweenPosition.get(), true);
    enable_and_play(_tweenColor.get(), true);
    co_await engine::Wait{0.8f};
    set_active(_virusDetectedPanal, true);
    set_active(_TapToContuniue, true);
}

void AccelationMovement::Complete() {
    // Ignored while the object is inactive, in which case Tool is not told either.
    if (!game_object().active_in_hierarchy()) return;
    start_sequence(complete_stage());
}

// Reverses the reveal, hides the panel after 1 s and resets the blood at 1.3 s. Tool is told last,
// once the stage is back in order.
engine::Sequence AccelationMovement::complete_stage() {
    if (_tweenPosition) _tweenPosition->play_reverse();
    if (_tweenColor) _tweenColor->play_reverse();
    co_await engine::Wait{1};
    set_active(_virusDetectedPanal, false);
    co_await engine::Wait{0.3f};
    // The red channel is 255 on the 0-to-1 scale, as the game has always set it.
    set_blood_colour({255, 0, 0, 1});
    if (Tool) Tool->ToolWorkComplete();
}

void AccelationMovement::register_type() {
    using A = AccelationMovement;
    engine::Registry::instance()
        .add<A>("Injection.AccelationMovement")
        .base<Mechanism>()
        .field("_Object", &A::_Object)
        .field("speed", &A::speed)
        .field("_changeColorAt", &A::_changeColorAt)
        .field("_Blood", &A::_Blood)
        .field("r", &A::r)
        .field("g", &A::g)
        .field("b", &A::b)
        .field("_Injection", &A::_Injection)
        .field("_Cap", &A::_Cap)
        .field("_ShakeHint", &A::_ShakeHint)
        .field("_TapToContuniue", &A::_TapToContuniue)
        .field("_virusDetectedPanal", &A::_virusDetectedPanal)
        .field("_tweenPosition", &A::_tweenPosition)
        .field("_tweenColor", &A::_tweenColor)
        .field("Tool", &A::Tool)
        .method("StartTube", &A::StartTube)
        .method("VirusDetected", &A::VirusDetected)
        .method("Complete", &A::Complete);
}

// ---- the tube test

engine::SpriteRenderer* TestTubeProcess::tube_sprite(int i) const {
    if (i < 0 || i >= static_cast<int>(_TubeLiquids.size()) || !_TubeLiquids[i]) return nullptr;
    auto* s = _TubeLiquids[i]->get_component<engine::SpriteRenderer>();
    return s ? s : _TubeLiquids[i]->get_component_in_children<engine::SpriteRenderer>();
}

void TestTubeProcess::on_first_activation() {
    start_sequence(_start());
}

engine::Sequence TestTubeProcess::_start() {
    // Held through the whole entrance so that taps are refused until stand and syringe are in
    // place: 1 s with the default _AnimationTime of 0.5.
    _InjectingProcess = true;
    _RandomTube = engine::Random::range(0, 3);
    if (engine::SpriteRenderer* s = tube_sprite(_RandomTube)) {
        // The starting colour is kept in r, g and b because changeSpriteColor later works from
        // these and not from the sprite.
        engine::Color c = s->shared_material()->color;
        r = c.r;
        g = c.g;
        b = c.b;
    } else {
        engine::log_error("Injection.TestTubeProcess: tube " + std::to_string(_RandomTube) +
                          " has no liquid");
    }
    play(_TubeStand);
    co_await engine::Wait{_AnimationTime};
    play(_Injection);
    co_await engine::Wait{_AnimationTime};
    _InjectingProcess = false;
    set_active(_hint, true);
}

void TestTubeProcess::InjectionTap() {
    // One tap is handled at a time, and the number of syringe positions sets how many taps are
    // accepted in all.
    if (_InjectingProcess || _CurrentTubeNumber >= static_cast<int>(_InjectionPostion.size())) return;
    start_sequence(_injectionTap());
}

engine::Sequence TestTubeProcess::_injectionTap() {
    set_active(_hint, false);
    _InjectingProcess = true;
    // Starts one relative tween along y, either a move or a stretch, lasting _AnimationTime; an
    // unset object is skipped.
    auto add = [this](const engine::Ref<engine::GameObject>& go, bool move, float dy) {
        if (!go) return;
        engine::TweenArgs args{{"amount", engine::Vector3{0, dy, 0}}, {"time", _AnimationTime}};
        if (move)
            engine::iTween::move_add(*go, args);
        else
            engine::iTween::scale_add(*go, args);
    };
    add(_InjectionLiquid, false, _TweenValue_Liquid);
    add(_InjectionHandle, true, _TweenValue_Handle);
    // The liquid list may be shorter than the position list; a tap beyond its end still empties
    // the syringe.
    if (_CurrentTubeNumber < static_cast<int>(_TubeLiquids.size()))
        add(_TubeLiquids[_CurrentTubeNumber], false, 1);
    co_await engine::Wait{_AnimationTime + 0.5f};
    // Raised before the move, so the syringe goes to the next tube: after the first tap it travels
    // to entry 1. Entry 0 is not a destination here, as the first tube is filled from where the
    // entrance left the syringe.
    ++_CurrentTubeNumber;
    if (_CurrentTubeNumber >= static_cast<int>(_InjectionPostion.size())) {
        // Returns with _InjectingProcess still set, so no tap gets in during the clock and the
        // result.
        start_sequence(_injectingDone());
        co_return;
    }
    if (_Injection)
        engine::iTween::move_to(
            _Injection->game_object(),
            {{"position", _InjectionPostion[_CurrentTubeNumber]}, {"time", _AnimationTime}});
    co_await engine::Wait{_AnimationTime + 0.2f};
    _InjectingProcess = false;
    set_active(_hint, true);
}

engine::Sequence TestTubeProcess::_injectingDone() {
    play(_Injection, false);
    co_await engine::Wait{_AnimationTime + 0.3f};
    // Awaited rather than started on its own, so the steps run strictly in turn: syringe out,
    // clock, colour, result.
    co_await changeSpriteColor();
}

engine::Sequence TestTubeProcess::changeSpriteColor() {
    play(_Clock);
    DetectionDone = true;
    co_await engine::Wait{0.7f};
    // Blue drops by 0.02 every 0.05 s: from 1.0 to a target of 0.6 takes about 20 steps, or
    // roughly one second. If blue already starts at or below the target, the colour is left alone.
    while (b > _Target) {
        b -= 0.02f;
        if (engine::SpriteRenderer* s = tube_sprite(_RandomTube)) s->set_color({r, g, b, 1});
        co_await engine::Wait{0.05f};
    }
    play(_Clock, false);
    co_await Done();
}

engine::Sequence TestTubeProcess::Done() {
    co_await engine::Wait{1};
    // The tint is replaced by the default material's colour, or white if none is set, before the
    // stand leaves.
    if (engine::SpriteRenderer* s = tube_sprite(_RandomTube))
        s->set_color(_DefaultMaterial ? _DefaultMaterial->color : engine::Color::white());
    play(_TubeStand, false);
    set_active(_virusDeted, true);
}

void TestTubeProcess::WorkComplete() {
    // Without a Tool the result panel stays up and nothing is reported.
    if (!Tool) return;
    set_active(_virusDeted, false);
    Tool->ToolWorkComplete();
}

void TestTubeProcess::register_type() {
    using T = TestTubeProcess;
    engine::Registry::instance()
        .add<T>("Injection.TestTubeProcess")
        .base<Mechanism>()
        .field("Tool", &T::Tool)
        .field("_TubeStand", &T::_TubeStand)
        .field("_Injection", &T::_Injection)
        .field("_InjectionHandle", &T::_InjectionHandle)
        .field("_TweenValue_Handle", &T::_TweenValue_Handle)
        .field("_InjectionLiquid", &T::_InjectionLiquid)
        .field("_TweenValue_Liquid", &T::_TweenValue_Liquid)
        .field("_AnimationTime", &T::_AnimationTime)
        .field("_InjectionPostion", &T::_InjectionPostion)
        .field("_TubeLiquids", &T::_TubeLiquids)
        .field("_Target", &T::_Target)
        .field("_DefaultMaterial", &T::_DefaultMaterial)
        .field("_Clock", &T::_Clock)
        .field("_hint", &T::_hint)
        .field("_virusDeted", &T::_virusDeted)
        .method("InjectionTap", &T::InjectionTap)
        .method("WorkComplete", &T::WorkComplete);
}

}  // namespace Injection
