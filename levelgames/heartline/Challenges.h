#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace levelgames {

// One obstacle piece of the heart line; the next piece attaches at `endPos`.
class ChallengeInfo : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> endPos;

    engine::Vector3 GetEndPos() const;
    static void register_type();
};

// The chain of obstacle pieces scrolling toward the player; its object is the parent of every live piece.
class ChallengeGenerator : public engine::Behaviour {
  public:
    engine::Ref<ChallengeInfo> firstChallenge;
    std::vector<engine::Ref<engine::GameObject>> challenges;
    float scrollSpeed = 5;

    void Start() override;
    void Update() override;
    static void register_type();

  private:
    void append();
    engine::Ref<ChallengeInfo> lastChallenge;
};

// The crash trigger in the player's tree: any contact during a run ends it.
class CollisionSensor : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> Particals;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    static void register_type();
};

}  // namespace levelgames
