#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "kit/RunState.h"
#include "levelgames/ITweenPlay.h"

namespace Injection {

class CamFocus2D;
class CharacterAnimator;
class LookAtObject;
class PositionCollider;

// One tool of an injection level: brings its tool object in, switches its mechanism on, snaps the tool onto
// the patient and takes it out again. The mechanism reports back through ToolWorkComplete.
class Tool : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _Tool;
    engine::Ref<ITweenPlay> _ITweenPlay;
    engine::Ref<engine::GameObject> _Mechanism;
    engine::Ref<engine::Transform> _CameraFocus;
    float MyFocusSize = 5;
    engine::Ref<engine::GameObject> _Hint;
    bool Cliped = false;
    engine::Ref<engine::Transform> ClipPostion;
    bool Focus = false;
    bool LookOtherObject = false;
    engine::Ref<engine::GameObject> _OtherObject;

    void ActivateTool();
    void DeActivateTool();
    void HintActivate(bool on);
    void Clip(bool rotation);
    void ToolWorkComplete();
    // Aims the level camera at this tool's focus point.
    void aim_camera() const;

    // The nearest tool on `from` or its parents; null without one.
    static Tool* nearest(const engine::GameObject* from);
    static void register_type();

  private:
    engine::Sequence activate();
    engine::Sequence deactivate();
    engine::Sequence snap(bool rotation);
};

struct Process {
    std::string Name;
    std::vector<engine::Ref<Tool>> _Tools;
};

// One entry of a level's process sequence: which process's tools, in which order.
struct ProcessInformation {
    int _processType = 0;
    const Process* _thisProcess = nullptr;
    engine::Ref<Tool> _CurrentTool;
    int _CurrenttoolNumber = 0;
    std::vector<int> _SequenceOfTool;

    void StartProcess();
    void DeactiveTool();
    // The tool at the current position of the sequence, or null (logged) when the scene data has none.
    Tool* tool_at_current();
};

struct Level {
    std::string _Level = "Level";
    std::vector<ProcessInformation> _ProcessSequence;
    int _currentProcessIndex = 0;

    ProcessInformation* running();
    void StartLevel();
    bool CallNextTool();
    void StartNextProcess();
    void LevelComplete();
};

// The injection level: picks the level and the patient, starts on the tap, walks the processes and their
// tools, and at the end stores the next level and shows the level-complete panel.
class GameManager : public engine::Behaviour {
  public:
    enum class MovementType { FingerPotion = 0, ReleventFingerPostion = 1 };
    enum class GameState { Started = 0, InGame = 1, Finished = 2 };
    enum class ProcessType { CheckUp = 0, Preparation = 1, BloodTest = 2, Vaccine = 3 };

    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<GameManager> Instance;
        ProcessType _CurrentProcess = ProcessType::CheckUp;
    };
    inline static engine::Ref<GameManager>& Instance = kit::RunState::of<RunValues>().Instance;
    // Kept across reloads of the scene.
    inline static ProcessType& _CurrentProcess = kit::RunState::of<RunValues>()._CurrentProcess;

    MovementType movementType = MovementType::FingerPotion;
    bool ToolCanMove = false;
    GameState _CurrentGameState = GameState::Started;
    std::vector<Level> _levels;
    int _CurrentLevelindex = 0;
    std::vector<Process> _Processes;
    engine::Ref<CamFocus2D> _CameraFocus;
    engine::Ref<LookAtObject> _LookObject;
    std::vector<engine::Ref<LookAtObject>> _LookObjectS;
    std::vector<engine::Ref<ITweenPlay>> _StartTweens;
    engine::Ref<engine::ParticleSystem> _LevelCompletePartical;
    int _CurrentCharacterNumber = 0;
    engine::Ref<CharacterAnimator> _CharacterAnimator;
    engine::Ref<PositionCollider> _PositionCollider;
    std::vector<engine::Ref<engine::GameObject>> _Bg_Objects;

    void Awake() override;
    void Start() override;

    void TapToStart();
    void CallNextTool();
    void LevelCompleted();

    Level* current_level();
    // Sends the camera to its home view.
    void camera_home();

    // The patient of level index `level`: 1, 1, 0, 0, 2, 2, then any of the three.
    static int patient_for(int level);
    // The level stored after finishing with `stored` saved, in a list of `count`.
    static int next_level(int stored, int count);
    static void register_type();

  private:
    void choose_patient(int level);
    engine::Sequence tap_to_start();
    engine::Sequence next_tool();
    engine::Sequence level_end();
    bool started_ = false;
};

}  // namespace Injection

namespace engine {

// Scene data: {"Name": "CheckUp", "_Tools": [{"ref": ...}, ...]}.
template <>
struct FieldCodec<Injection::Process> {
    static void read(const Json& j, Injection::Process& out, FieldContext& ctx);
    static void remap(Injection::Process& p, const RemapFn& fn);
};

// Scene data: {"_processType": 0, "_SequenceOfTool": [0, 2]}.
template <>
struct FieldCodec<Injection::ProcessInformation> {
    static void read(const Json& j, Injection::ProcessInformation& out, FieldContext& ctx);
    static void remap(Injection::ProcessInformation& p, const RemapFn& fn);
};

// Scene data: {"_Level": "Level 1", "_ProcessSequence": [...]}.
template <>
struct FieldCodec<Injection::Level> {
    static void read(const Json& j, Injection::Level& out, FieldContext& ctx);
    static void remap(Injection::Level& l, const RemapFn& fn);
};

}  // namespace engine
