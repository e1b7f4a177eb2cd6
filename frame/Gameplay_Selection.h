#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "kit/RunState.h"

namespace frame {

class VaccinationCenterAssigner;

// One row of the hub's level path: the path numbers up to `to` (every number, without it) open level
// (number - `from`) of the hospital `area`, or a level drawn from `random` (first, end). The level's scene is
// `scene`, or that entry of the component's list named `scenes`. `pick` is the registered method that opens
// the row's levels when the player taps them; `logNumber` logs the path number first; `event` reports the
// path number to analytics once the level opens.
struct PathStep {
    std::string area;
    int from = 0;
    int to = std::numeric_limits<int>::max();
    std::string scenes;
    std::string scene;
    int randomFrom = 0;
    int randomTo = 0;
    bool logNumber = false;
    std::string event;
    std::string pick;
};

}  // namespace frame

namespace engine {

// Scene data: {"area": "mother", "from": 0, "to": 8, "scenes": "_SceaneNames", "pick":
// "MotherLevelSelected"}; the last row may give "random": [6, 10] in place of "to".
template <>
struct FieldCodec<frame::PathStep> {
    static void read(const Json& j, frame::PathStep& out, FieldContext& ctx);
    static void remap(frame::PathStep&, const RemapFn&) {}
};

}  // namespace engine

namespace frame {

// The hub's numbered level path across the mother, general, eye and foot-care levels, with the avatar choice.
// Which number opens which hospital's level is the table `path`; the hospital itself sets what its level
// needs (kit::HospitalEntry).
class Gameplay_Selection : public engine::Behaviour {
  public:
    // Index 0 = level 1. First child: the number label; second child: the avatar marker.
    std::vector<engine::Ref<engine::Button>> levels;
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool next = false;
        int _currentGamePlayNo = 0;
    };
    // A level ended from the path asks the hub to open the next one at once.
    inline static bool& next = kit::RunState::of<RunValues>().next;
    // The current path level, 0-based.
    inline static int& _currentGamePlayNo = kit::RunState::of<RunValues>()._currentGamePlayNo;
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::GameObject> SoundController_Mother;
    engine::Ref<engine::GameObject> SoundController_Eye;
    engine::Ref<engine::GameObject> SoundController_Genral;
    std::vector<std::string> _SceaneNames;
    std::vector<std::string> _levelNames;
    std::vector<std::string> level_Name;
    std::vector<PathStep> path;
    engine::Sprite Avatar_Sprite;
    engine::Ref<engine::GameObject> SelectYourAvatar;
    std::vector<engine::Sprite> Avatars;
    engine::Ref<VaccinationCenterAssigner> _Vca;

    void SetCurrentGameplayNo(int no);
    void MotherLevelSelected(int levelNo);
    void GenralHospitalLevelSelected(int levelNo);
    void PlayClick(std::string surgeryName);
    void ProvideMeLevelNo(const std::string& name);
    void EyeHospitalSelected(int levelNo);
    void FootHyperSelected(int levelNo);
    void PlayInjection();
    void SelectAvatar(int Av_num);
    void ShowMediaPicker();
    void goHome();
    void SetMyAvatar();
    void CheckUnlock();

    engine::Sequence LoadingAndAd(std::string name);
    engine::Sequence _Gohome();

    void Start() override;

    int LastUnlockedLevel() const { return lastUnlockedLevel; }

    static void register_type();

  private:
    int lastUnlockedLevel = 0;

    void openNextLevel(int n);
    // The row's level `level`: its hospital's entry prepares it, then its scene loads.
    void open(const PathStep& step, int level, bool picked);
    void pick(const char* method, int level);
    const std::vector<std::string>* list(const std::string& name) const;
    void putAvatarOnMarker();
    // The preset avatar stored under "Avatar"; the first one when the stored index lies outside the list.
    engine::Sprite presetAvatar() const;
    // The entry of a scene-name list; empty, with an error in the log, when the list is too short.
    static std::optional<std::string> sceneAt(const std::vector<std::string>& names, int index,
                                              const char* list);
    static engine::Sprite loadPicture(const std::string& path);
};

}  // namespace frame
