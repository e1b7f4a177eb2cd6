#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

class VaccinationCenterAssigner;

// The hub's numbered level path across the mother, general, eye and foot-care levels, with the avatar choice.
class Gameplay_Selection : public engine::Behaviour {
  public:
    // Index 0 = level 1. First child: the number label; second child: the avatar marker.
    std::vector<engine::Ref<engine::Button>> levels;
    // A level ended from the path asks the hub to open the next one at once.
    inline static bool next = false;
    // The current path level, 0-based.
    inline static int _currentGamePlayNo = 0;
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::GameObject> SoundController_Mother;
    engine::Ref<engine::GameObject> SoundController_Eye;
    engine::Ref<engine::GameObject> SoundController_Genral;
    std::vector<std::string> _SceaneNames;
    std::vector<std::string> _levelNames;
    std::vector<std::string> level_Name;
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
    engine::Ref<engine::GameObject> motherBank() const;
    // The eye hospital's live sound bank, else the hub's own bank object.
    engine::GameObject* eyeBank() const;
    void putAvatarOnMarker();
    // The preset avatar stored under "Avatar"; the first one when the stored index lies outside the list.
    engine::Sprite presetAvatar() const;
    // The entry of a scene-name list; empty, with an error in the log, when the list is too short.
    static std::optional<std::string> sceneAt(const std::vector<std::string>& names, int index,
                                              const char* list);
    static engine::Sprite loadPicture(const std::string& path);
};
