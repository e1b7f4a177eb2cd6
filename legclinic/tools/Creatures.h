#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/audio/AudioSource.h"

namespace FootSurgery_Module {

// A creature crawling over the leg until the germ it belongs to is killed: its own sound, a path walked lap
// after lap, and a stop (`StopAnimation`, by message) that freezes it where it is.
class CreatureScript : public engine::Behaviour {
  public:
    // One row of a path: a move to a local point or a turn to a local angle (the ant's sharp turn snaps its
    // world angle first), its tween time and the wait from the start of the tween to the next row.
    struct Row {
        enum Kind { Move, Turn, SnapThenMove } kind;
        engine::Vector3 to;
        float angle;
        float time;
        float wait;
    };

    bool isAlive = true;

    void Start() override;
    void StopAnimation();

    static void register_type();

  protected:
    CreatureScript(const std::vector<Row>* path, bool hidesWhenStopped)
        : path_(path), hides_(hidesWhenStopped) {}
    virtual engine::Sequence walk();

    engine::Sequence walkPath();

  private:
    const std::vector<Row>* path_;
    bool hides_;
    engine::SequenceHandle objectAnimation;
    engine::Ref<engine::AudioSource> audio;
};

class AntAnimationScript : public CreatureScript {
  public:
    AntAnimationScript();
    engine::Sequence AnimateAntRoutine() { return walkPath(); }
    static void register_type();
};

class LobsterAnimationScript : public CreatureScript {
  public:
    LobsterAnimationScript();
    engine::Sequence AnimateLobsterRoutine() { return walkPath(); }
    static void register_type();
};

// The worm only pulses, back and forth, until it is stopped.
class EarthWormAnimationScript : public CreatureScript {
  public:
    EarthWormAnimationScript() : CreatureScript(nullptr, true) {}
    engine::Sequence AnimateWormRoutine();
    static void register_type();

  protected:
    engine::Sequence walk() override { return AnimateWormRoutine(); }
};

// A germ that walks the path the scene gives it, without end.
class GermsAnimationScript_Tolmer : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> ant;
    std::vector<engine::Vector3> antMovements;
    std::vector<float> antMovementsTime;
    std::vector<float> antMovementsWait;

    void Start() override;
    engine::Sequence AnimateAntRoutine();
    static void register_type();
};

}  // namespace FootSurgery_Module
