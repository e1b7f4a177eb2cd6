#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "frame/InjectionSoundController.h"

class SoundController_Dentist;
class SoundController_Eye;
namespace FootSurgery_Module {
class SoundController_Foot;
class SoundControllerScript;
}  // namespace FootSurgery_Module

// The hub: nine coin-locked modes, the coin counter and the rewarded-video coins.
class ModeSelection : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> mode1Button;
    engine::Ref<engine::GameObject> mode2Button;
    engine::Ref<engine::GameObject> mode3Button;
    engine::Ref<engine::GameObject> mode4Button;
    engine::Ref<engine::GameObject> mode5Button;
    engine::Ref<engine::GameObject> modeGenralSurgeryButton;
    engine::Ref<engine::GameObject> modeFootSurgeryButton;
    engine::Ref<engine::GameObject> modeInjectionSurgeryButton;
    engine::Ref<engine::GameObject> btnGO;
    engine::Ref<engine::GameObject> loadingGO;
    engine::Ref<engine::GameObject> MiniGamesPanal;
    // Index = mode number minus 1.
    std::vector<engine::Ref<engine::GameObject>> _mode;
    std::vector<engine::Ref<engine::GameObject>> _requirdCoinText;
    std::vector<int> _coinRequired;
    engine::Ref<engine::GameObject> _notEnoughCoinPopup;
    engine::Ref<engine::Text> _coinrequiredText;
    engine::Ref<engine::Text> _coinText;
    engine::Ref<engine::ParticleSystem> RewardPartical;
    engine::Ref<engine::GameObject> _donthaveCoins;
    engine::Ref<engine::GameObject> Mini1;
    engine::Ref<engine::GameObject> Mini2;
    engine::Ref<engine::GameObject> Mini3;
    engine::Ref<engine::GameObject> miniFootHyper;
    engine::Ref<Injection_Module::SoundController> _sc;
    engine::Ref<SoundController_Dentist> _scd;
    engine::Ref<SoundController_Eye> _sce;
    engine::Ref<FootSurgery_Module::SoundController_Foot> _ScFoot;
    engine::Ref<FootSurgery_Module::SoundControllerScript> _SCscriptFoot;

    void Mode_Heart();
    void Mode_Eye();
    void Mode_Dentist();
    void Mode4();
    void Mode5(std::string sceneName);
    void Mode6(std::string sceneName);
    void Mode7(std::string sceneName);
    void Mode_Genral();
    void Mode_FootSurgery();

    void Mode1ButtonMethod();
    void Mode2ButtonMethod();
    void Mode3ButtonMethod();
    void Mode4ButtonMethod();
    void Mode5ButtonMethod();
    void ModeGenralButtonMethod();
    void ModeFootSurgeryButtonMethod();
    void ModeInjectionButtonMethod();
    void MiniGame_ButtonMethod(std::string sceneName);
    void VipCostumer();

    void ClosePanal();
    void GoToMM();
    void CheckLocked();
    void updateCoins();
    void ShowRewardVedio();
    void RewardedVideoComplete();
    void Give_VedioReward();

    engine::Sequence PlayEMode1();
    engine::Sequence PlayEMode2();
    engine::Sequence PlayEMode3();
    engine::Sequence PlayEMode4();
    engine::Sequence PlayEMode5();
    engine::Sequence PlayEMode_Genral();
    engine::Sequence PlayEMode_FootSurgery();
    engine::Sequence PlayEMode_Injection();
    engine::Sequence OpenMini(std::string sceneName);

    void Start() override;

    static void register_type();

  private:
    // The purchase of mode n; true when the mode is open (bought now or before).
    bool buy(int mode);
    void pressButton(const engine::Ref<engine::GameObject>& button);
    engine::Sequence openScene(std::string sceneName);
    static void showBanner();
};
