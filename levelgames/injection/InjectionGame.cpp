/*
 * Runs one injection level from the start tap to the stored result. GameManager picks the level
 * and patient in Start; the tap leads through Level::StartLevel to
 * ProcessInformation::StartProcess, which activates the first tool. From there
 * Tool::ToolWorkComplete drives the walk: it calls GameManager::CallNextTool, and Level either
 * asks for the next tool of the same process or moves to the next process itself. When the
 * processes run out, level_end stores the next level number and opens the complete panel. Timed
 * steps are sequences, so the calls that start them return before the steps end. The codecs at the
 * bottom read levels and processes from scene data.
 */
#include "levelgames/injection/InjectionGame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/iTween.h"
#include "kit/MyUtils.h"
#include "levelgames/Keys.h"
#include "levelgames/LevelGamesServices.h"
#include "levelgames/injection/LevelUi.h"
#include "levelgames/injection/ToolFrame.h"

namespace Injection {

namespace {

const char* const kLevelKey = levelgames::keys::InjectionLevel;
const char* const kPlayedKey = levelgames::keys::InjectionPlayed;

// A missing key counts as 0. GameManager raises the count in Start and again in level_end, so a
// stored 4 becomes 5 when the scene opens and 6 once the level is finished.
void raise_played() {
    kit::MyUtils::SetInt(kPlayedKey, kit::MyUtils::GetInt(kPlayedKey, 0) + 1);
}

}  // namespace

// ---- Tool

Tool* Tool::nearest(const engine::GameObject* from) {
    return from ? from->get_component_in_parent<Tool>() : nullptr;
}

void Tool::HintActivate(bool on) {
    if (_Hint) _Hint->set_active(on);
}

void Tool::ActivateTool() {
    start_sequence(activate());
}

// The mechanism comes on last, after the entry tween has run for its full duration, so it can't
// work on a tool that is still moving in. Without a tween it follows the short wait directly.
engine::Sequence Tool::activate() {
    HintActivate(true);
    if (_Tool) _Tool->set_active(true);
    co_await engine::Wait{0.001f};
    if (_ITweenPlay) {
        _ITweenPlay->PlayTween();
        co_await engine::Wait{_ITweenPlay->duration};
    }
    if (_Mechanism) _Mechanism->set_active(true);
}

void Tool::DeActivateTool() {
    start_sequence(deactivate());
}

// Undoes activate in reverse order: mechanism off, tween backwards, then the tool object off. The
// wait keeps the object visible until the reverse tween is done; without a tween it disappears at
// once. The hint is not touched here.
engine::Sequence Tool::deactivate() {
    if (_Mechanism) _Mechanism->set_active(false);
    if (_ITweenPlay) {
        _ITweenPlay->PlayTweenReverse();
        co_await engine::Wait{_ITweenPlay->duration};
    }
    if (_Tool) _Tool->set_active(false);
}

// The hint goes off for every tool, but the snap runs only for tools with Cliped set.
void Tool::Clip(bool rotation) {
    HintActivate(false);
    if (Cliped) start_sequence(snap(rotation));
}

engine::Sequence Tool::snap(bool rotation) {
    if (_Tool && ClipPostion) {
        // Dragging is switched off before the tweens start, so that the two don't both move the
        // tool.
        if (auto* drag = _Tool->get_component<ToolMovement>()) drag->set_enabled(false);
        // The three tweens run side by side with different lengths. Scale is matched in local
        // space, while position is matched in world space, so the tool lands on the clip pose even
        // if the two have different parents.
        engine::iTween::scale_to(*_Tool, {{"scale", ClipPostion->local_scale()},
                                          {"time", 0.7f},
                                          {"islocal", true},
                                          {"easetype", std::string("easeInExpo")}});
        engine::iTween::move_to(*_Tool, {{"position", ClipPostion->position()},
                                         {"time", 0.4f},
                                         {"islocal", false},
                                         {"easetype", std::string("linear")}});
        if (rotation)
            engine::iTween::rotate_to(*_Tool, {{"rotation", ClipPostion->euler_angles()},
                                               {"time", 0.4f},
                                               {"islocal", true},
                                               {"easetype", std::string("linear")}});
    } else {
        engine::log_error("Injection.Tool: a snapping tool needs its tool object and clip pose");
    }
    // Also reached after the error above, so a tool with Focus still gets its camera. The camera
    // sets off while the snap is running: at 0.2 s the move has 0.2 s left and the scaling 0.5 s.
    co_await engine::Wait{0.2f};
    if (Focus) aim_camera();
}

// Returns silently without a manager or camera, but logs a missing focus point, since that is a
// gap in this tool's own setup. MyFocusSize is passed along with the position as the camera's size
// value.
void Tool::aim_camera() const {
    engine::Ref<GameManager> gm = GameManager::Instance;
    if (!gm || !gm->_CameraFocus) return;
    if (!_CameraFocus) {
        engine::log_error("Injection.Tool: " + game_object().name() + " focuses without a focus point");
        return;
    }
    engine::Vector3 p = _CameraFocus->position();
    gm->_CameraFocus->SetCamValues(p.x, p.y, p.z, MyFocusSize);
}

// The face returns to normal in every process type, before the check that decides whether the walk
// goes on. That check relies on Level having set _CurrentProcess before it started the process.
void Tool::ToolWorkComplete() {
    if (engine::Ref<CharacterAnimator> face = CharacterAnimator::Instance) face->CharacterNormal();
    // A check-up goes on through the report's OK instead.
    if (GameManager::_CurrentProcess != GameManager::ProcessType::CheckUp)
        if (engine::Ref<GameManager> gm = GameManager::Instance) gm->CallNextTool();
}

// The strings are the names under which members are registered, separate from the C++ identifiers,
// so both need care in a rename. The range call belongs to the field registered just before it,
// MyFocusSize, whose default of 5 is the upper end.
void Tool::register_type() {
    engine::Registry::instance()
        .add<Tool>("Injection.Tool")
        .field("_Tool", &Tool::_Tool)
        .field("_ITweenPlay", &Tool::_ITweenPlay)
        .field("_Mechanism", &Tool::_Mechanism)
        .field("_CameraFocus", &Tool::_CameraFocus)
        .field("MyFocusSize", &Tool::MyFocusSize)
        .range(1, 5)
        .field("_Hint", &Tool::_Hint)
        .field("Cliped", &Tool::Cliped)
        .field("ClipPostion", &Tool::ClipPostion)
        .field("Focus", &Tool::Focus)
        .field("LookOtherObject", &Tool::LookOtherObject)
        .field("_OtherObject", &Tool::_OtherObject)
        .method("ActivateTool", &Tool::ActivateTool)
        .method("DeActivateTool", &Tool::DeActivateTool)
        .method("HintActivate", &Tool::HintActivate)
        .method("Clip", &Tool::Clip)
        .method("ToolWorkComplete", &Tool::ToolWorkComplete);
}

// ---- the level walk

Tool* ProcessInformation::tool_at_current() {
    // Two lookups, each with its own bounds check: the position selects an entry of
    // _SequenceOfTool, and that entry is an index into the process's _Tools. With the sequence [0,
    // 2] and position 1 the result is _Tools[2], so the process needs at least three tools.
    if (!_thisProcess || _CurrenttoolNumber < 0 ||
        _CurrenttoolNumber >= static_cast<int>(_SequenceOfTool.size())) {
        engine::log_error("Injection: the process has no tool at position " +
                          std::to_string(_CurrenttoolNumber));
        return nullptr;
    }
    int i = _SequenceOfTool[_CurrenttoolNumber];
    if (i < 0 || i >= static_cast<int>(_thisProcess->_Tools.size()) || !_thisProcess->_Tools[i]) {
        engine::log_error("Injection: process \"" + _thisProcess->Name + "\" has no tool " +
                          std::to_string(i));
        return nullptr;
    }
    return _thisProcess->_Tools[i].get();
}

void ProcessInformation::StartProcess() {
    engine::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    // _processType is used directly as an index into the manager's _Processes, so the order of
    // that list has to follow the ProcessType values.
    if (_processType < 0 || _processType >= static_cast<int>(gm->_Processes.size())) {
        engine::log_error("Injection: no process of type " + std::to_string(_processType));
        return;
    }
    // This points into the manager's vector. Adding or removing processes while a level runs could
    // leave it dangling.
    _thisProcess = &gm->_Processes[_processType];
    // The position is not reset here; it starts at its default of 0. If no tool is found, the
    // error is already logged and nothing is activated.
    _CurrentTool = tool_at_current();
    if (!_CurrentTool) return;
    if (_CurrentTool->Focus) _CurrentTool->aim_camera();
    _CurrentTool->ActivateTool();
    // Makes the patient's look object follow the tool that has just been activated. Either one may
    // be unset, and the tool then works without being followed.
    if (_CurrentTool->_Tool && gm->_LookObject) {
        gm->_LookObject->target = &_CurrentTool->_Tool->transform();
        gm->_LookObject->_FollowTool = true;
    }
}

// DeActivateTool only starts the exit sequence, so the look reset and the camera's way home begin
// while the tool is still leaving.
void ProcessInformation::DeactiveTool() {
    engine::Ref<GameManager> gm = GameManager::Instance;
    if (_CurrentTool) _CurrentTool->DeActivateTool();
    if (gm && gm->_LookObject) gm->_LookObject->Reset();
    if (gm) gm->camera_home();
}

// Null means that the index has run past the last entry, which is how StartNextProcess detects the
// end of the level. The pointer refers to an element of _ProcessSequence and is valid only while
// that vector isn't resized.
ProcessInformation* Level::running() {
    if (_currentProcessIndex < 0 || _currentProcessIndex >= static_cast<int>(_ProcessSequence.size()))
        return nullptr;
    return &_ProcessSequence[_currentProcessIndex];
}

void Level::StartLevel() {
    engine::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    // TapToStart acts only in the Started state, so taps from here on are ignored.
    gm->_CurrentGameState = GameManager::GameState::InGame;
    ProcessInformation* entry = running();
    if (!entry) {
        engine::log_error("Injection: the level has no processes");
        return;
    }
    // Set before StartProcess, because a tool that finishes reads it in ToolWorkComplete to decide
    // whether to go on by itself.
    GameManager::_CurrentProcess = static_cast<GameManager::ProcessType>(entry->_processType);
    entry->StartProcess();
    gm->ToolCanMove = true;
}

// True tells the manager to run next_tool; false means there is nothing left for it to do. With
// three tools in the sequence, positions 0 and 1 return true, while position 2 puts the tool away
// and starts the next process.
bool Level::CallNextTool() {
    ProcessInformation* entry = running();
    if (!entry) return false;
    if (entry->_CurrenttoolNumber < static_cast<int>(entry->_SequenceOfTool.size()) - 1) return true;
    // The order matters: DeactiveTool sends the camera home, and StartProcess may then aim it at
    // the new tool. Reversed, the new tool would lose its focus and its look target.
    entry->DeactiveTool();
    StartNextProcess();
    return false;
}

// Advancing past the last entry ends the level: with two processes, index 2 makes running() return
// null. Otherwise the new process starts at once, without the pauses next_tool puts between tools.
void Level::StartNextProcess() {
    ++_currentProcessIndex;
    ProcessInformation* entry = running();
    if (!entry) {
        LevelComplete();
        return;
    }
    GameManager::_CurrentProcess = static_cast<GameManager::ProcessType>(entry->_processType);
    entry->StartProcess();
}

void Level::LevelComplete() {
    if (engine::Ref<GameManager> gm = GameManager::Instance) gm->LevelCompleted();
    engine::log_info("Level Complete");
}

// ---- the manager

int GameManager::patient_for(int level) {
    if (level == 0 || level == 1) return 1;
    if (level == 2 || level == 3) return 0;
    if (level == 4 || level == 5) return 2;
    // The upper bound is exclusive, so this gives 0, 1 or 2. The same holds for the range call in
    // next_level.
    return engine::Random::range(0, 3);
}

// With 8 levels, stored 0 gives 1 and stored 6 gives 7. Stored 7 is the last, so last = min(4, 7)
// = 4 and the result is a random 1 to 4. With 3 levels the random pick is 1 or 2, and a list of
// one gives 0.
int GameManager::next_level(int stored, int count) {
    if (stored >= 0 && stored < count - 1) return stored + 1;
    // Past the list: any level but the first, within the list.
    int last = std::min(4, count - 1);
    return last >= 1 ? engine::Random::range(1, last + 1) : 0;
}

void GameManager::Awake() {
    // Tools, process entries, levels and the character animator reach the manager through this
    // reference, so it is published in Awake, ahead of the work in Start.
    Instance = engine::Ref<GameManager>(this);
    engine::Application::set_target_frame_rate(120);
}

void GameManager::Start() {
    // A repeated call would count another play and choose the patient again.
    if (started_) return;
    started_ = true;
    raise_played();
    int stored = kit::MyUtils::GetInt(kLevelKey, 0);
    int count = static_cast<int>(_levels.size());
    if (count == 0) {
        engine::log_error("Injection.GameManager: the scene has no levels");
        return;
    }
    // A stored level the list no longer holds would play nothing.
    if (stored < 0 || stored >= count) {
        // Passing count as the stored level forces the random branch: with 5 levels and a stored 9
        // the pick is 1 to 4. The pick isn't saved here; level_end reads the stored number again
        // and draws anew.
        int pick = next_level(count, count);
        engine::log_warning("Injection.GameManager: stored level " + std::to_string(stored) +
                            " is not in the list; playing " + std::to_string(pick));
        stored = pick;
    }
    _CurrentLevelindex = stored;
    choose_patient(stored);
}

void GameManager::choose_patient(int level) {
    int patient = patient_for(level);
    // Has to be set before SetCharacter below, which reads the number back through
    // GameManager::Instance. The lists may be shorter than the number of patients: a missing look
    // object or background is skipped.
    _CurrentCharacterNumber = patient;
    if (patient < static_cast<int>(_LookObjectS.size())) _LookObject = _LookObjectS[patient];
    if (patient < static_cast<int>(_Bg_Objects.size()) && _Bg_Objects[patient])
        _Bg_Objects[patient]->set_active(true);
    if (_PositionCollider) _PositionCollider->SetCollider(patient);
    if (_CharacterAnimator) _CharacterAnimator->SetCharacter();
}

Level* GameManager::current_level() {
    if (_CurrentLevelindex < 0 || _CurrentLevelindex >= static_cast<int>(_levels.size())) return nullptr;
    return &_levels[_CurrentLevelindex];
}

void GameManager::camera_home() {
    if (_CameraFocus) _CameraFocus->ResetCam();
}

void GameManager::TapToStart() {
    if (_CurrentGameState != GameState::Started) return;
    start_sequence(tap_to_start());
}

// The level starts 0.3 s plus the first start tween's duration after the tweens begin: a first
// tween of 1.2 s means 1.5 s. Other tweens don't lengthen the wait, so a longer one would still be
// running. Without a first tween the second wait is 0.
engine::Sequence GameManager::tap_to_start() {
    levelgames::log_event("Injection_LevelStarted_First");
    if (engine::Ref<UiController> ui = UiController::Instance) ui->LevelStarted();
    for (auto& t : _StartTweens)
        if (t) t->PlayTween();
    co_await engine::Wait{0.3f};
    if (engine::Ref<SoundController> bank = SoundController::Instance) bank->BackGroundMusicPlay(true);
    camera_home();
    co_await engine::Wait{!_StartTweens.empty() && _StartTweens[0] ? _StartTweens[0]->duration : 0};
    if (Level* level = current_level()) level->StartLevel();
}

// Level::CallNextTool has side effects: at the last tool of a process it has already put the tool
// away and started what follows, so a false result needs no action here.
void GameManager::CallNextTool() {
    Level* level = current_level();
    if (level && level->CallNextTool()) start_sequence(next_tool());
}

// Changes tools within one process. The level and entry pointers are held across the waits, so
// _levels and its process lists must keep their size while this runs.
engine::Sequence GameManager::next_tool() {
    Level* level = current_level();
    ProcessInformation* entry = level ? level->running() : nullptr;
    if (!entry) co_return;
    entry->DeactiveTool();
    co_await engine::Wait{0.7f};
    // Advanced only after the pause for the old tool's exit. Level::CallNextTool has checked that
    // a further position exists.
    ++entry->_CurrenttoolNumber;
    entry->_CurrentTool = entry->tool_at_current();
    engine::Ref<Tool> tool = entry->_CurrentTool;
    if (!tool) co_return;
    if (tool->Focus) tool->aim_camera();
    // Gives the camera two seconds to settle before the tool comes in. The tool is held as a Ref
    // and tested again afterwards, in case it went away in the meantime.
    co_await engine::Wait{2};
    if (!tool) co_return;
    tool->ActivateTool();
    if (tool->_Tool && _LookObject) {
        // A Tool component on the tool object itself can redirect the patient's look. Without one
        // the look follows the tool object; with LookOtherObject and an _OtherObject it follows
        // that instead; in the remaining case the target stays as it is.
        Tool* own = tool->_Tool->get_component<Tool>();
        if (!own) {
            _LookObject->target = &tool->_Tool->transform();
        } else if (own->LookOtherObject && own->_OtherObject) {
            _LookObject->target = &own->_OtherObject->transform();
        }
        _LookObject->_FollowTool = true;
    }
}

void GameManager::LevelCompleted() {
    start_sequence(level_end());
}

engine::Sequence GameManager::level_end() {
    levelgames::log_event("Injection_LevelCompleted_First");
    _CurrentGameState = GameState::Finished;
    camera_home();
    co_await engine::Wait{0.5f};
    if (engine::Ref<SoundController> bank = SoundController::Instance) bank->PlayEffectsSound(bank->win);
    if (_LevelCompletePartical) _LevelCompletePartical->play();
    // The next level and the count of levels played are one write: a killed game keeps both or neither.
    kit::MyUtils::WriteTogether([&] {
        // Starts from the stored number, not from _CurrentLevelindex, which may differ when Start
        // replaced a number outside the list.
        kit::MyUtils::SetInt(
            kLevelKey, next_level(kit::MyUtils::GetInt(kLevelKey, 0), static_cast<int>(_levels.size())));
        raise_played();
    });
    // Comes after the write, because the panel's Next button loads the scene again and Start then
    // reads the stored level.
    if (engine::Ref<UiController> ui = UiController::Instance) ui->LevelCompleted();
}

// _LookObject, _CurrentLevelindex, _CurrentCharacterNumber and _CurrentGameState are left out:
// they are worked out while the game runs.
void GameManager::register_type() {
    engine::Registry::instance()
        .add<GameManager>("Injection.GameManager")
        .field("movementType", &GameManager::movementType)
        .field("ToolCanMove", &GameManager::ToolCanMove)
        .field("_levels", &GameManager::_levels)
        .field("_Processes", &GameManager::_Processes)
        .field("_CameraFocus", &GameManager::_CameraFocus)
        .field("_LookObjectS", &GameManager::_LookObjectS)
        .field("_StartTweens", &GameManager::_StartTweens)
        .field("_LevelCompletePartical", &GameManager::_LevelCompletePartical)
        .field("_CharacterAnimator", &GameManager::_CharacterAnimator)
        .field("_PositionCollider", &GameManager::_PositionCollider)
        .field("_Bg_Objects", &GameManager::_Bg_Objects)
        .method("TapToStart", &GameManager::TapToStart)
        .method("CallNextTool", &GameManager::CallNextTool)
        .method("LevelCompleted", &GameManager::LevelCompleted);
}

}  // namespace Injection

namespace engine {

void FieldCodec<Injection::Process>::read(const Json& j, Injection::Process& out, FieldContext& ctx) {
    if (!j.is_object()) return ctx.error("expected a process: {\"Name\": ..., \"_Tools\": [...]}");
    // An unknown key is an error, so a misspelled field name is reported and not silently dropped.
    // Reading stops at the first error found here, and fields read before it keep their new
    // values. Both keys may be absent.
    for (auto& [key, value] : j.items()) {
        if (key == "Name") {
            if (!value.is_string()) return ctx.error("Name: expected a text");
            out.Name = value.get<std::string>();
        } else if (key == "_Tools") {
            FieldCodec<std::vector<Ref<Injection::Tool>>>::read(value, out._Tools, ctx);
        } else {
            return ctx.error("a process has no field \"" + key + "\"");
        }
    }
}

void FieldCodec<Injection::Process>::remap(Injection::Process& p, const RemapFn& fn) {
    // Only the tool references need remapping; Name refers to no object.
    FieldCodec<std::vector<Ref<Injection::Tool>>>::remap(p._Tools, fn);
}

void FieldCodec<Injection::ProcessInformation>::read(const Json& j, Injection::ProcessInformation& out,
                                                     FieldContext& ctx) {
    if (!j.is_object())
        return ctx.error("expected a process entry: {\"_processType\": 0, \"_SequenceOfTool\": [...]}");
    for (auto& [key, value] : j.items()) {
        if (key == "_processType") {
            // The limits match the ProcessType values, which Level later casts to without a check
            // of its own. Comparing as 64-bit keeps a number too large for int from being cut down
            // into the valid range.
            if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 3)
                return ctx.error("_processType: expected 0 (check-up) to 3 (vaccine)");
            out._processType = value.get<int>();
        } else if (key == "_SequenceOfTool") {
            if (!value.is_array() || value.empty())
                return ctx.error("_SequenceOfTool: expected a list of tool indexes");
            // The list in the data replaces what was there, so reading into a filled entry doesn't
            // append.
            out._SequenceOfTool.clear();
            for (const Json& i : value) {
                // A rough limit only, since the process's tool list isn't known here. Whether the
                // index exists is checked in tool_at_current.
                if (!i.is_number_integer() || i.get<int64_t>() < 0 || i.get<int64_t>() > 1000)
                    return ctx.error("_SequenceOfTool: expected tool indexes (0 or more)");
                out._SequenceOfTool.push_back(i.get<int>());
            }
        } else {
            return ctx.error("a process entry has no field \"" + key + "\"");
        }
    }
    // Catches an entry whose key is absent altogether, such as {"_processType": 2}; an empty list
    // is already rejected above. A missing _processType is accepted and stays at its default.
    if (out._SequenceOfTool.empty()) ctx.error("a process entry needs its _SequenceOfTool");
}

void FieldCodec<Injection::ProcessInformation>::remap(Injection::ProcessInformation& p, const RemapFn& fn) {
    // _thisProcess is a plain pointer and isn't remapped; StartProcess sets it.
    FieldCodec<Ref<Injection::Tool>>::remap(p._CurrentTool, fn);
}

void FieldCodec<Injection::Level>::read(const Json& j, Injection::Level& out, FieldContext& ctx) {
    if (!j.is_object()) return ctx.error("expected a level: {\"_Level\": ..., \"_ProcessSequence\": [...]}");
    for (auto& [key, value] : j.items()) {
        if (key == "_Level") {
            if (!value.is_string()) return ctx.error("_Level: expected a text");
            out._Level = value.get<std::string>();
        } else if (key == "_ProcessSequence") {
            FieldCodec<std::vector<Injection::ProcessInformation>>::read(value, out._ProcessSequence, ctx);
        } else {
            return ctx.error("a level has no field \"" + key + "\"");
        }
    }
}

void FieldCodec<Injection::Level>::remap(Injection::Level& l, const RemapFn& fn) {
    // A level holds no references of its own, so the work is passed down to its entries.
    for (auto& p : l._ProcessSequence)
        FieldCodec<Injection::ProcessInformation>::remap(p, fn);
}

}  // namespace engine
