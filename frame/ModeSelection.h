#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "frame/InjectionSoundController.h"

namespace frame {

// One row of the hub's modes: `mode` is the number its price and lock pictures go by (0: never locked);
// `sequence` the registered sequence that opens it (its `scene`, or the mini-games panel with `panel`), after
// its `button` is pressed; `hideBanner` hides the banner first, `lockButton` makes the button take no second
// tap; `lockMark` is shown while the mode is locked. `area` names the hospital whose entry hears of a
// notification's special customer, on the row that `vipCustomer` marks.
struct ModeRow {
    int mode = 0;
    std::string sequence;
    std::string scene;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> lockMark;
    bool hideBanner = false;
    bool lockButton = false;
    bool panel = false;
    std::string area;
    bool vipCustomer = false;
};

}  // namespace frame

namespace engine {

// Scene data: {"mode": 2, "sequence": "PlayEMode2", "scene": "_SelectionScreen", "button": {"ref": ...},
// ...}.
template <>
struct FieldCodec<frame::ModeRow> {
    static void read(const Json& j, frame::ModeRow& out, FieldContext& ctx);
    static void remap(frame::ModeRow& row, const RemapFn& fn);
};

}  // namespace engine

namespace frame {

// The hub: nine coin-locked modes (the table `modes`), the coin counter and the rewarded-video coins.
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
    std::vector<ModeRow> modes;
    engine::Ref<Injection_Module::SoundController> _sc;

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
    // A mode of the table by its number: bought if it must be, then opened.
    void OpenMode(int mode);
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
    // The row that `sequence` opens, or of mode `mode`; null, with an error in the log, when there is none.
    const ModeRow* row(std::string_view sequence) const;
    const ModeRow* row(int mode) const;
    void press(const ModeRow* row);
    engine::Sequence openRow(std::string_view sequence);
    engine::Sequence openPanel();
    static engine::Sequence nothing();
    engine::Sequence openScene(std::string sceneName);
    static void showBanner();
};

}  // namespace frame
