/*
 * Plays the potion part of the second surgery, from opening the bottle to the last drop on the
 * foot. The bottle draws a recipe and shows the panel; the mixing target then takes three
 * ingredients, each enabling the collider of the next, and picks the dropper's pictures by the
 * bottle's rand. The dropper counts three taps and ends the surgery. Tags and enabled colliders
 * carry the order between the objects, so a changed tag or a skipped enable stops the chain.
 */
#include "foot/surgeries/surgery2/Potion.h"

#include <string>

#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"
#include "engine/ui/RectTransform.h"
#include "foot/SoundController_Foot.h"

namespace FootSurgery_Module {

namespace {

// Only starts the move; callers that need the arrival wait for the same time themselves.
void slide(engine::GameObject& object, const engine::Vector3& local, float time) {
    engine::iTween::move_to(
        object,
        {{"position", local}, {"time", time}, {"easetype", engine::EaseType::Linear}, {"islocal", true}});
}

void setImage(engine::GameObject& object, bool on) {
    if (auto* image = object.get_component<engine::Image>()) image->set_enabled(on);
}

}  // namespace

// ---- bottle

void G2PotionBottle::BeginDrag() {
    // imageToMove is never cleared, so only the first drag gets past this test.
    if (compare_tag("NotMove") || imageToMove) return;
    ItemPos = transform().local_position();
    imageToMove = &game_object();
    PanelAnimation();
}

// The second way to open the panel, by contact. The touched collider is turned off and the bottle
// is tagged NotMove, which BeginDrag refuses.
void G2PotionBottle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("Potion")) return;
    other.set_enabled(false);
    game_object().set_tag("NotMove");
    PanelAnimation();
}

// A drag and a contact can both lead here; isClicked lets the first through, since a second draw
// could show both bars and enable a second recipe.
void G2PotionBottle::PanelAnimation() {
    if (isClicked) return;
    isClicked = true;
    start_sequence("PanelActive");
    // The upper bound is left out, so the draw gives 0 or 1. The mixing target reads rand when it
    // fills the dropper.
    rand = engine::Random::range(0, 2);
    (rand == 0 ? bar1 : bar2)->set_active(true);
    auto& ingredients = rand == 0 ? potion1ingredients : potion2ingredients;
    // Just the first ingredient's box is enabled here; the mixing target enables the others in
    // turn. The list must therefore begin with the head of a chain, Onion or Coriander.
    if (!ingredients.empty())
        if (auto* box = ingredients.front()->get_component<engine::BoxCollider2D>()) box->set_enabled(true);
    // Dragged ingredients meet the mixing target only with a body of their own.
    for (auto& ingredient : ingredients) {
        if (ingredient->get_component<engine::Rigidbody2D>()) continue;
        // Without gravity the ingredient stays where it is put instead of falling.
        ingredient->add_component<engine::Rigidbody2D>().set_gravity_scale(0);
    }
}

// The panel is switched on at 0.2 seconds, when the black cover is opaque, and the cover starts to
// fade at 0.4. The bottle leaves for FinalPos at 1.4 seconds.
engine::Sequence G2PotionBottle::PanelActive() {
    blackBg->cross_fade_alpha(1, 0.2f, false);
    co_await engine::Wait{0.2f};
    potionPanel->set_active(true);
    co_await engine::Wait{0.2f};
    blackBg->cross_fade_alpha(0, 0.2f, false);
    co_await engine::Wait{1};
    slide(game_object(), FinalPos, 0.25f);
}

void G2PotionBottle::register_type() {
    engine::Registry::instance()
        .add<G2PotionBottle>("FootSurgery_Module.G2PotionBottle")
        .field("blackBg", &G2PotionBottle::blackBg)
        .field("potionPanel", &G2PotionBottle::potionPanel)
        .field("bar1", &G2PotionBottle::bar1)
        .field("bar2", &G2PotionBottle::bar2)
        .field("potion1ingredients", &G2PotionBottle::potion1ingredients)
        .field("potion2ingredients", &G2PotionBottle::potion2ingredients)
        .field("rand", &G2PotionBottle::rand)
        .method("BeginDrag", &G2PotionBottle::BeginDrag)
        .method("PanelAnimation", &G2PotionBottle::PanelAnimation)
        .sequence("PanelActive", &G2PotionBottle::PanelActive);
}

// ---- mixing

void G2PotionMakingScript::OnTriggerEnter2D(engine::Collider2D& other) {
    // One row per ingredient: member pointers name the particle and the collider to enable next,
    // and index picks the entry in potions and ticks. Onion enables lavander, Coriander enables
    // lime and Lemon enables rose; a null next ends the chain. Index 1 is absent because the
    // lavander has its own path.
    struct Ingredient {
        const char* tag;
        engine::Ref<engine::ParticleSystem> G2PotionMakingScript::*particle;
        engine::Ref<engine::Collider2D> G2PotionMakingScript::*next;
        int index;
    };
    static const Ingredient kIngredients[] = {
        {"Onion", &G2PotionMakingScript::onionParticle, &G2PotionMakingScript::lavander, 0},
        {"Mint", &G2PotionMakingScript::mintParticle, nullptr, 2},
        {"Coriander", &G2PotionMakingScript::corianderParticle, &G2PotionMakingScript::lime, 3},
        {"Lemon", &G2PotionMakingScript::lemonParticle, &G2PotionMakingScript::rose, 4},
        {"Rose", &G2PotionMakingScript::roseParticle, nullptr, 5},
    };
    // The lavander is lent, not used up: its picture is hidden while lavanderOnPotionBottle stands
    // in, and LavanderDropAnimation brings it back. Its collider stays off, so it counts once.
    if (other.compare_tag("Lavander")) {
        other.set_enabled(false);
        other.game_object().set_tag("NotMove");
        setImage(other.game_object(), false);
        lavanderOnPotionBottle->set_active(true);
        --count;
        start_sequence(LavanderDropAnimation(&other));
        return;
    }
    for (const Ingredient& i : kIngredients) {
        if (!other.compare_tag(i.tag)) continue;
        other.set_enabled(false);
        other.game_object().set_tag("NotMove");
        // A move still running would overwrite the position set on the next line.
        engine::iTween::stop(other.game_object(), "move");
        other.transform().set_local_position({-0.7f, -157, 0});
        if (auto& particle = this->*i.particle) particle->play();
        if (i.next)
            if (auto& next = this->*i.next) next->set_enabled(true);
        --count;
        start_sequence(PotionImageChange(i.index, &other));
        return;
    }
}

engine::Sequence G2PotionMakingScript::LavanderDropAnimation(engine::Ref<engine::Collider2D> coll) {
    co_await engine::Wait{1};
    if (auto* tip = lavanderOnPotionBottle->get_component<engine::TweenRotation>()) tip->play_forward();
    co_await engine::Wait{0.3f};
    lavanderDrop->set_active(true);
    if (auto* fall = lavanderDrop->get_component<engine::TweenPosition>()) fall->play_forward();
    if (auto* bank = SoundController_Foot::live()) bank->DropSound();
    co_await engine::Wait{0.3f};
    lavanderDrop->set_active(false);
    // Runs beside this sequence and reads the tag after 1.5 seconds. The tag is Lavander again
    // after 1 second, 0.5 plus 0.5, so the lavander is spared the move and shrink of the others.
    // Waits of more than 1.5 seconds in total would undo that.
    start_sequence(PotionImageChange(1, coll));
    co_await engine::Wait{0.5f};
    lavanderOnPotionBottle->set_active(false);
    setImage(coll->game_object(), true);
    slide(coll->game_object(), {18, 106, 0}, 0.5f);
    co_await engine::Wait{0.5f};
    if (mint) mint->set_enabled(true);
    coll->game_object().set_tag("Lavander");
}

// Shows the result of one ingredient two seconds after the call; only a call that finds count at 0
// goes on to fill the bottle and close the panel.
engine::Sequence G2PotionMakingScript::PotionImageChange(int num, engine::Ref<engine::Collider2D> coll) {
    co_await engine::Wait{1.5f};
    if (!coll->compare_tag("Lavander")) {
        if (auto* move = coll->get_component<engine::TweenPosition>()) move->play_forward();
        if (auto* shrink = coll->get_component<engine::TweenScale>()) shrink->play_forward();
    }
    co_await engine::Wait{0.5f};
    // An index past the end of a list leaves that picture or tick alone, so Rose needs six
    // entries.
    size_t k = static_cast<size_t>(num);
    potionImage->game_object().set_active(true);
    if (k < potions.size()) potionImage->sprite = potions[k];
    if (k < ticks.size() && ticks[k]) ticks[k]->game_object().set_active(true);
    if (count != 0) co_return;
    bottle->set_tag("NotMove");
    potionBottle->game_object().set_active(true);
    if (k < potions.size()) potionBottle->sprite = potions[k];
    if (auto* look = bottle->get_component<engine::Image>()) {
        look->sprite = bottleWithoutCap;
        if (auto* rt = look->rect_transform(); rt && !bottleWithoutCap.empty())
            rt->set_size_delta({bottleWithoutCap.rect().width, bottleWithoutCap.rect().height});
    }
    // rand picks entry 0 or 1 in droppers and drops; without a bottle reference recipe 0 is used.
    size_t recipe = static_cast<size_t>(g2PotionBottle ? g2PotionBottle->rand : 0);
    if (auto* look = dropper->get_component<engine::Image>()) {
        look->set_enabled(true);
        if (recipe < droppers.size()) look->sprite = droppers[recipe];
    }
    if (dropper->transform().child_count() > 0)
        if (auto* inside = dropper->transform().get_child(0)->game_object().get_component<engine::Image>())
            if (recipe < drops.size()) inside->sprite = drops[recipe];
    co_await engine::Wait{2};
    blackBg->cross_fade_alpha(1, 1, false);
    // The cover takes one second to turn black, so the panel goes only once it is hidden.
    co_await engine::Wait{1};
    potionPanel->set_active(false);
    blackBg->cross_fade_alpha(0, 1, false);
    dropper->set_tag("Untagged");
}

void G2PotionMakingScript::register_type() {
    engine::Registry::instance()
        .add<G2PotionMakingScript>("FootSurgery_Module.G2PotionMakingScript")
        .field("roseParticle", &G2PotionMakingScript::roseParticle)
        .field("corianderParticle", &G2PotionMakingScript::corianderParticle)
        .field("onionParticle", &G2PotionMakingScript::onionParticle)
        .field("lemonParticle", &G2PotionMakingScript::lemonParticle)
        .field("mintParticle", &G2PotionMakingScript::mintParticle)
        .field("lavanderOnPotionBottle", &G2PotionMakingScript::lavanderOnPotionBottle)
        .field("lavanderDrop", &G2PotionMakingScript::lavanderDrop)
        .field("potionPanel", &G2PotionMakingScript::potionPanel)
        .field("dropper", &G2PotionMakingScript::dropper)
        .field("bottle", &G2PotionMakingScript::bottle)
        .field("lavander", &G2PotionMakingScript::lavander)
        .field("mint", &G2PotionMakingScript::mint)
        .field("lime", &G2PotionMakingScript::lime)
        .field("rose", &G2PotionMakingScript::rose)
        .field("potionImage", &G2PotionMakingScript::potionImage)
        .field("potionBottle", &G2PotionMakingScript::potionBottle)
        .field("blackBg", &G2PotionMakingScript::blackBg)
        .field("potions", &G2PotionMakingScript::potions)
        .field("droppers", &G2PotionMakingScript::droppers)
        .field("drops", &G2PotionMakingScript::drops)
        .field("ticks", &G2PotionMakingScript::ticks)
        .field("bottleWithoutCap", &G2PotionMakingScript::bottleWithoutCap)
        .field("g2PotionBottle", &G2PotionMakingScript::g2PotionBottle);
}

// ---- dropper

G2DropperScript::G2DropperScript() : TapTool({-1, 42, 0}) {}

// foot is set once and never cleared, so the dropper settles once; BoolEnable later uses it as the
// parent for the finishing particles.
void G2DropperScript::on_target(engine::Collider2D& target) {
    if (foot) return;
    foot = &target;
    hide_hint();
    target.set_enabled(false);
    detach();
    lock();
    start_sequence("DropperAnimation");
}

engine::Sequence G2DropperScript::DropperAnimation() {
    slideTo({36, 815, 0}, 0.5f);
    co_await engine::Wait{0.5f};
    tilt(true);
    co_await engine::Wait{0.5f};
    if (hintToClick) hintController->HintEnable(*hintToClick);
    tapsOpen = true;
}

// Plays the whole fall of one drop with the taps closed: it swells until 0.5 seconds, falls until
// 1, is rewound from 2, and the taps reopen at 3. The third tap brings count from 1 to 0 and
// starts FinishTool, which closes them again.
engine::Sequence G2DropperScript::BoolEnable() {
    tapsOpen = false;
    setImage(*drop, true);
    if (auto* swell = drop->get_component<engine::TweenScale>()) swell->play_forward();
    co_await engine::Wait{0.5f};
    if (auto* fall = drop->get_component<engine::TweenPosition>()) fall->play_forward();
    play(&SoundController_Foot::DropSound);
    co_await engine::Wait{0.5f};
    gameManager->EnableParticle(*drop);
    setImage(*drop, false);
    if (foot) gameManager->finishParticles->transform().set_parent(&foot->transform(), true);
    react(Emotion::None);
    co_await engine::Wait{1};
    if (auto* swell = drop->get_component<engine::TweenScale>()) swell->play_reverse();
    if (auto* fall = drop->get_component<engine::TweenPosition>()) fall->play_reverse();
    co_await engine::Wait{1};
    tapsOpen = true;
    if (--count == 0) start_sequence("FinishTool");
}

// This tool has no successor, so it calls endSurgery instead of HandOver once it is tilted back
// and on its way home.
engine::Sequence G2DropperScript::FinishTool() {
    tapsOpen = false;
    if (hintToClick) hintController->HintDisable(*hintToClick);
    lock();
    tilt(false);
    co_await engine::Wait{1};
    slideHome();
    endSurgery(*levelCompletePopup, 3);
}

void G2DropperScript::register_type() {
    engine::Registry::instance()
        .add<G2DropperScript>("FootSurgery_Module.G2DropperScript")
        .base<TapTool>()
        .field("drop", &G2DropperScript::drop)
        .field("levelCompletePopup", &G2DropperScript::levelCompletePopup)
        .field<engine::Ref<HintController>>("hintCOntroller", &G2DropperScript::hintController)
        .sequence("DropperAnimation", &G2DropperScript::DropperAnimation)
        .sequence("BoolEnable", &G2DropperScript::BoolEnable)
        .sequence("FinishTool", &G2DropperScript::FinishTool);
}

}  // namespace FootSurgery_Module
