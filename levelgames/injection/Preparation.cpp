/*
 * Drives the steps before the needle: rubbing with the swab, tapping the skin until the vein shows
 * and swallowing the tablet, plus a bottle whose tap switches its animator on. The swab counts
 * contacts and the tablet reacts to one, while the skin step advances through SKinTap, which is
 * registered as a callable method. Progress is a counter for the swab and the vein's own alpha for
 * the skin. The swab, skin and tablet steps switch the tool's hint off before they report
 * completion.
 */
#include "levelgames/injection/Preparation.h"

#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "levelgames/injection/InjectionGame.h"
#include "levelgames/injection/LevelUi.h"

namespace Injection {

namespace {

// The clip is named by member pointer, so the bank is read only once it is known to exist.
void play_tool_sound(engine::AudioClip SoundController::*clip) {
    if (engine::Ref<SoundController> bank = SoundController::Instance) bank->PlayToolSound((*bank).*clip);
}

void scale(engine::GameObject& go, float s, float time) {
    engine::iTween::scale_to(go, {{"scale", engine::Vector3{s, s, s}}, {"time", time}});
}

}  // namespace

// ---- alcohol swab

void AlcholeSwapMachanism::on_first_activation() {
    face("Thinking");
}

void AlcholeSwapMachanism::on_contact(engine::Collider2D&) {
    // The camera moves for the first rub only; later contacts go straight to the rubbing.
    if (!_Zoom) {
        zoom_to_tool();
        _Zoom = true;
    }
    Rubbing();
}

void AlcholeSwapMachanism::Rubbing() {
    if (onetime) {
        if (_progressBar) _progressBar->ProgressBarIn();
        if (_DragHint) _DragHint->set_active(false);
        onetime = false;
    }
    play_tool_sound(&SoundController::Rubbing);
    // z alone decides the end: at 0.04 a rub, thirteen rubs take it to 0.52 and the fourteenth
    // contact completes. The bar's 0.06 is a separate number, so changing one does not change the
    // other.
    if (z < 0.5f) {
        z += 0.04f;
        if (_progressBar) _progressBar->_Fillbar(0.06f);
    } else {
        Completed();
    }
}

void AlcholeSwapMachanism::Completed() {
    Tool* t = tool();
    if (t) t->HintActivate(false);
    if (_progressBar) _progressBar->ProgressBarOut();
    if (t) t->ToolWorkComplete();
}

void AlcholeSwapMachanism::register_type() {
    using A = AlcholeSwapMachanism;
    engine::Registry::instance()
        .add<A>("Injection.AlcholeSwapMachanism")
        .base<Mechanism>()
        .field("_progressBar", &A::_progressBar)
        .field("_DragHint", &A::_DragHint);
}

// ---- skin tap

void TapTap::on_first_activation() {
    if (_Vain) {
        _Vaintag = engine::Ref<AssigneTag>(_Vain->get_component<AssigneTag>());
        // Stamps the vein with this mechanism's tag. SKinTap compares against it, so once
        // something else has put a different tag on the same vein, taps here are ignored.
        if (_Vaintag) _Vaintag->tags = _mytag;
    }
}

void TapTap::SKinTap() {
    if (!_Vaintag || _Vaintag->tags != _mytag || !_Vain) return;
    if (onetime) {
        if (_progressBar) _progressBar->ProgressBarIn();
        zoom_to_tool();
        face("Irritated");
        onetime = false;
    }
    engine::Color c = _Vain->color();
    // A full alpha means the step is already done, so further taps cannot complete it again.
    if (c.a >= 1) return;
    if (_TapParticle) _TapParticle->play();
    // The vein's alpha is the progress: from 0.5 it goes to 0.7, 0.9 and 1.1, so the third tap
    // completes.
    c.a += 0.2f;
    _Vain->set_color(c);
    if (_progressBar) _progressBar->_Fillbar(0.2f);
    if (c.a >= 1) Completed();
}

void TapTap::Completed() {
    Tool* t = tool();
    if (t) t->HintActivate(false);
    if (_progressBar) _progressBar->ProgressBarOut();
    if (t) t->ToolWorkComplete();
}

void TapTap::register_type() {
    engine::Registry::instance()
        .add<TapTap>("Injection.TapTap")
        .base<Mechanism>()
        .field("_Vain", &TapTap::_Vain)
        .field("_progressBar", &TapTap::_progressBar)
        .field("_TapParticle", &TapTap::_TapParticle)
        .method("SKinTap", &TapTap::SKinTap);
}

// ---- tablet

void TableMechanism::on_first_activation() {
    if (_TabletHint) _TabletHint->set_enabled(true);
    face("Irritated");
    if (_tablet) scale(*_tablet, 1, 0.7f);
}

void TableMechanism::on_contact(engine::Collider2D&) {
    if (Tool* t = tool()) t->Clip(true);
    // Ends the dragging, so the finger cannot pull the tablet away while it shrinks.
    if (_tablet)
        if (auto* drag = _tablet->get_component<ToolMovement>()) drag->set_enabled(false);
    start_sequence(Work());
}

engine::Sequence TableMechanism::Work() {
    if (_DrageHint) _DrageHint->set_active(false);
    // The shrink is given 2 s but is not waited for: the two waits below add up to 0.4 s, so the
    // step completes while the tablet is still getting smaller.
    if (_tablet) scale(*_tablet, 0, 2);
    co_await engine::Wait{0.2f};
    if (Tool* t = tool()) t->HintActivate(false);
    play_tool_sound(&SoundController::Bp_Attached);
    co_await engine::Wait{0.2f};
    WorkComplete();
}

void TableMechanism::WorkComplete() {
    complete();
}

void TableMechanism::register_type() {
    using T = TableMechanism;
    engine::Registry::instance()
        .add<T>("Injection.TableMechanism")
        .base<Mechanism>()
        .field("_tablet", &T::_tablet)
        .field("_TabletHint", &T::_TabletHint)
        .field("_DrageHint", &T::_DrageHint);
}

void TabletBottle::Start() {
    // The hint shows from the start and goes away with a tap on the bottle.
    if (TapHint) TapHint->set_active(true);
}

void TabletBottle::TapOnBottle() {
    if (_BottleAnimator) _BottleAnimator->set_enabled(true);
    if (TapHint) TapHint->set_active(false);
}

void TabletBottle::register_type() {
    engine::Registry::instance()
        .add<TabletBottle>("Injection.TabletBottle")
        .field("TapHint", &TabletBottle::TapHint)
        .field("_BottleAnimator", &TabletBottle::_BottleAnimator)
        .method("TapOnBottle", &TabletBottle::TapOnBottle);
}

void ClipMechanism::register_type() {
    engine::Registry::instance()
        .add<ClipMechanism>("Injection.ClipMechanism")
        .base<Mechanism>()
        .field("Focuse", &ClipMechanism::Focuse);
}

}  // namespace Injection
