#include "dentist/DentistTween.h"

#include "engine/tween/iTween.h"

namespace dentist {

void move_local(engine::GameObject& go, const engine::Vector3& to, float time, engine::EaseType ease) {
    engine::iTween::move_to(go, {{"position", to}, {"time", time}, {"easetype", ease}, {"islocal", true}});
}

void rotate_local(engine::GameObject& go, const engine::Vector3& to, float time, engine::EaseType ease) {
    engine::iTween::rotate_to(go, {{"rotation", to}, {"time", time}, {"easetype", ease}, {"islocal", true}});
}

void scale_local(engine::GameObject& go, const engine::Vector3& to, float time, engine::EaseType ease) {
    engine::iTween::scale_to(go, {{"scale", to}, {"time", time}, {"easetype", ease}});
}

}  // namespace dentist
