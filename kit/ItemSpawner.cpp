/*
 * Spawns a pair of items every 0.8 s from Start on, and an extra pair on the A key.
 */
#include "kit/ItemSpawner.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/input/Input.h"

namespace kit {

void ItemSpawner::Start() {
    start_sequence(SpawnLoop());
}

void ItemSpawner::Update() {
    if (engine::Input::get_key_down(engine::Key::A)) start_sequence(SpawnPair());
}

engine::Sequence ItemSpawner::SpawnLoop() {
    for (;;) {
        // The pair runs as a sequence of its own, so its 0.3 s wait doesn't lengthen the 0.8 s
        // between pairs.
        start_sequence(SpawnPair());
        co_await engine::Wait{0.8f};
    }
}

engine::Sequence ItemSpawner::SpawnPair() {
    SpawnOne(0);
    co_await engine::Wait{0.3f};
    SpawnOne(1);
}

void ItemSpawner::SpawnOne(size_t index) {
    // A list shorter than two items spawns what it has.
    if (index >= items.size()) return;
    engine::Vector3 here = transform().position();
    engine::Vector3 at{engine::Random::range(-2.5f, 2.5f), here.y, here.z};
    game_object().engine().instantiate(*items[index], at, engine::Quaternion::identity());
}

}  // namespace kit
