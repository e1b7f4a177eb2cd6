/*
 * Supplies the shared steps of the tool mechanisms: a start hook that runs once, a tag filter in
 * front of contacts, and helpers that pass faces, camera moves and completion on to the character,
 * the game manager and the tool.
 */
#include "levelgames/injection/Mechanism.h"

#include "engine/Reflection.h"
#include "levelgames/injection/InjectionGame.h"
#include "levelgames/injection/LevelUi.h"

namespace Injection {

void Mechanism::OnEnable() {
    // The flag outlives disabling, so switching the object off and on again does not replay the
    // start.
    if (activated_) return;
    activated_ = true;
    on_first_activation();
}

void Mechanism::OnTriggerEnter2D(engine::Collider2D& other) {
    if (AssigneTag::is(other.game_object(), _mytag)) on_contact(other);
}

Tool* Mechanism::tool() const {
    // Searched afresh on every call; the result can be null, and the helpers below then do
    // nothing.
    if (_Tool)
        if (Tool* t = Tool::nearest(_Tool.get())) return t;
    return Tool::nearest(&game_object());
}

void Mechanism::complete() {
    if (Tool* t = tool()) t->ToolWorkComplete();
}

void Mechanism::face(const std::string& state) {
    if (engine::Ref<CharacterAnimator> f = CharacterAnimator::Instance) f->AnimateCharacter(state);
}

void Mechanism::normal_face() {
    if (engine::Ref<CharacterAnimator> f = CharacterAnimator::Instance) f->CharacterNormal();
}

void Mechanism::zoom_to_tool() {
    if (Tool* t = tool()) t->aim_camera();
}

void Mechanism::camera_home() {
    if (engine::Ref<GameManager> gm = GameManager::Instance) gm->camera_home();
}

void Mechanism::register_type() {
    engine::Registry::instance()
        .add<Mechanism>("Injection.Mechanism")
        .field("_Tool", &Mechanism::_Tool)
        .field("_mytag", &Mechanism::_mytag);
}

}  // namespace Injection
