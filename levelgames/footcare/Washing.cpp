/*
 * Runs two washing tools off the trigger contacts that pass the inherited accepts() check. Soap
 * works when a contact ends: it reveals objects drawn at random from a shrinking pool and lowers
 * the touched sprite's alpha, until the pool is too small for another draw. WaterMachine works
 * when a contact begins: it hides the touched object and adds it to a list whose length decides
 * when the step ends. Both finish through done_effect() and then report_done().
 */
#include "levelgames/footcare/Washing.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"

namespace levelgames {

void Soap::OnTriggerExit2D(engine::Collider2D& other) {
    if (accepts(other)) OnCollitionWork(other);
}

void Soap::OnCollitionWork(engine::Collider2D& other) {
    OpenRandomObject(other.game_object());
    play(SoapSound);
    if (particle) {
        play(BubbleSound);
        particle->play();
    }
    if (auto* r = other.game_object().get_component<engine::SpriteRenderer>()) FadeMe(*r);
}

void Soap::OpenRandomObject(engine::GameObject&) {
    int left = static_cast<int>(AvaliableObjets.size());
    // A draw needs at least two objects and a full batch, so the loop cannot empty the pool
    // halfway. With 5 objects and 2 per hit, the pool goes to 3, then 1, and the third hit
    // completes the tool instead of drawing.
    if (left >= 2 && left >= NumberOfobjectsOpenPerHit) {
        for (int i = 0; i < NumberOfobjectsOpenPerHit; ++i) {
            // The bound is read again on each pass because the erase below shortens the vector;
            // the index relies on range leaving out its upper bound.
            RamdomNumber = engine::Random::range(0, static_cast<int>(AvaliableObjets.size()));
            if (AvaliableObjets[RamdomNumber]) AvaliableObjets[RamdomNumber]->set_active(true);
            // The slot goes even when its reference is empty, so it cannot be drawn again.
            AvaliableObjets.erase(AvaliableObjets.begin() + RamdomNumber);
        }
    } else {
        ToolWorkCompleted();
    }
}

void Soap::FadeMe(engine::SpriteRenderer& renderer) {
    engine::Color c = renderer.color();
    // The limit is tested before the subtraction, so the last step may end just under it: with a
    // limit of 0.4 and a step of 0.01, an alpha of 0.405 becomes 0.395 and then stays there.
    if (c.a > fadeLimitForSoap) renderer.set_color({1, 1, 1, c.a - FadeIntensity});
}

void Soap::CloseMe(engine::SpriteRenderer& renderer) {
    renderer.set_enabled(false);
}

void Soap::ToolWorkCompleted() {
    done_effect();
    report_done();
}

void Soap::register_type() {
    engine::Registry::instance()
        .add<Soap>("Soap")
        .base<FootCareTool>()
        .field("AvaliableObjets", &Soap::AvaliableObjets)
        .field("NumberOfobjectsOpenPerHit", &Soap::NumberOfobjectsOpenPerHit)
        .field("RamdomNumber", &Soap::RamdomNumber)
        .field("Fade", &Soap::Fade)
        .field("FadeIntensity", &Soap::FadeIntensity)
        .field("fadeLimitForSoap", &Soap::fadeLimitForSoap)
        .field("particle", &Soap::particle)
        .field("SoapSound", &Soap::SoapSound)
        .field("BubbleSound", &Soap::BubbleSound)
        .method("ToolWorkCompleted", &Soap::ToolWorkCompleted);
}

void WaterMachine::OnTriggerEnter2D(engine::Collider2D& other) {
    if (accepts(other)) OnCollitionWork(other);
}

void WaterMachine::OnTriggerExit2D(engine::Collider2D& other) {
    if (accepts(other)) OncollisonExitWork(other);
}

void WaterMachine::OnCollitionWork(engine::Collider2D& other) {
    if (particle) {
        engine::log_info(particle->name());
        particle->set_active(true);
    }
    // The list doubles as the progress counter, so this must come before the size test below. With
    // NumberOfSoapParticals at 3, the third accepted contact ends the step.
    Removed_Objets.emplace_back(&other.game_object());
    other.game_object().set_active(false);
    play(panisound);
    buzz();
    FadeMe();
    if (static_cast<int>(Removed_Objets.size()) >= NumberOfSoapParticals) {
        CloseMe();
        ToolWorkCompleted();
    }
}

void WaterMachine::OncollisonExitWork(engine::Collider2D&) {
    // The method is found by its name, so this string and the one in register_type have to change
    // together.
    invoke("ClosePartiacl", 1);
}

void WaterMachine::ClosePartiacl() {
    if (particle) particle->set_active(false);
}

// Fades the assigned Gandagi sprite, not the touched object, which OnCollitionWork has already
// switched off.
void WaterMachine::FadeMe() {
    if (!Gandagi) return;
    engine::Color c = Gandagi->color();
    if (c.a > fadeLimitForShower) Gandagi->set_color({1, 1, 1, c.a - fadeIntensity});
}

void WaterMachine::CloseMe() {
    if (Gandagi) Gandagi->set_enabled(false);
}

void WaterMachine::ToolWorkCompleted() {
    done_effect();
    report_done();
}

void WaterMachine::register_type() {
    engine::Registry::instance()
        .add<WaterMachine>("WaterMachine")
        .base<FootCareTool>()
        .field("Removed_Objets", &WaterMachine::Removed_Objets)
        .field("NumberOfSoapParticals", &WaterMachine::NumberOfSoapParticals)
        .field("particle", &WaterMachine::particle)
        .field("Gandagi", &WaterMachine::Gandagi)
        .field("fadeLimitForShower", &WaterMachine::fadeLimitForShower)
        .field("fadeIntensity", &WaterMachine::fadeIntensity)
        .field("panisound", &WaterMachine::panisound)
        .method("ClosePartiacl", &WaterMachine::ClosePartiacl)
        .method("ToolWorkCompleted", &WaterMachine::ToolWorkCompleted);
}

}  // namespace levelgames
