#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"

namespace eye {

class SoundController_Eye;

class GamePlay3Manager;

// Eye level 6: six wires cut in halves; a press on one half and a release over its pair joins them.
class WireManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> SelectedFirstHalf;
    engine::Ref<engine::GameObject> SelectedSecondHalf;
    engine::Ref<engine::GameObject> wire1;
    engine::Ref<engine::GameObject> wire2;
    engine::Ref<engine::GameObject> wire3;
    engine::Ref<engine::GameObject> wire4;
    engine::Ref<engine::GameObject> wire5;
    engine::Ref<engine::GameObject> wire6;
    int countDoneWireJoin = 0;
    engine::Ref<engine::GameObject> hintWireJoin;
    engine::Ref<engine::ParticleSystem> starTrail;
    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<GamePlay3Manager> _gamePlay3Manager;

    void Start() override;
    void EnableWire();
    void CheckCounter();
    void StartTrail();
    void StopTrail();
    engine::Sequence HintForWireE();

    static void register_type();
};

// One half of a wire; the halves are told apart by name ("1", "1-1" ... "6", "6-1").
class Wire : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> mySecondHalf;
    engine::Ref<engine::GameObject> wireManagerGO;
    engine::Ref<WireManager> _wireManager;

    void Start() override;
    void ObjectPointerDown();
    void Drag();
    void ObjectPointerEnter();
    void ObjectPointerExit();
    void ObjectPointerUp();

    static void register_type();
};

// A whole wire pops the first time it shows.
class WireEnable : public engine::Behaviour {
  public:
    void Start() override;
    engine::Sequence Pop();

    static void register_type();
};

// Keeps its object under the finger, just in front of the panel.
class TrailRendererWire : public engine::Behaviour {
  public:
    void Update() override;

    static void register_type();
};

// ---- star hints

// Lights its stars one after another, then switches itself off after 5 s.
class HintForStar : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> hintStar;
    int i = 0;

    void OnEnable() override;
    engine::Sequence LightStars();

    static void register_type();
};

// A star of a hint path: it shrinks away in 2 s and is ready for the next path.
class StarHint : public engine::Behaviour {
  public:
    void OnEnable() override;
    engine::Sequence Shrink();

    static void register_type();
};

// Follows the pointer and drops a copy of its star every 0.1 s.
class StarTrailGenerator : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> parentOfStar;
    engine::Ref<engine::GameObject> starGO;
    bool isDown = false;
    engine::Ref<engine::GameObject> go;

    void Update() override;
    void OnEnable() override;
    engine::Sequence DropStars();

    static void register_type();
};

// A star of the trail: it shrinks and is gone after 2 s.
class Star : public engine::Behaviour {
  public:
    void Start() override;
    engine::Sequence Shrink();

    static void register_type();
};

}  // namespace eye
