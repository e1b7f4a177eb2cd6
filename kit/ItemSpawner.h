#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace kit {

// Drops copies of two items at random places along its own height, in pairs, for its whole life.
class ItemSpawner : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> items;

    void Start() override;
    void Update() override;

  private:
    engine::Sequence SpawnLoop();
    engine::Sequence SpawnPair();
    void SpawnOne(size_t index);
};

}  // namespace kit
