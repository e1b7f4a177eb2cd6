#include "dentist/DentistTween.h"

#include "engine/Ref.h"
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

engine::Sequence pop(engine::GameObject& what) {
    engine::Ref<engine::GameObject> target(&what);
    scale_local(*target, uniform(1.3f), 0.15f, engine::EaseType::Linear);
    co_await engine::Wait{0.13f};
    if (target) scale_local(*target, uniform(1), 0.15f, engine::EaseType::Linear);
    co_await engine::Wait{0.13f};
}

}  // namespace dentist
