#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"

namespace GeneralHospital_Module {

// The general hospital's selection screen: eight level buttons, each opened by the key its level's
// predecessor wrote.
class SelectionManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Button>> surgery;
    std::vector<std::string> _levelNames;
    engine::Ref<engine::GameObject> loading;

    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        int _Levelno = 0;
        int characterNo = 0;
        int patientNo = 0;
    };
    // Index of the level last opened, in the order of the level scene names.
    inline static int& _Levelno = kit::RunState::of<RunValues>()._Levelno;
    // The patient; nothing changes them, so every reader sees the first patient.
    inline static int& characterNo = kit::RunState::of<RunValues>().characterNo;
    inline static int& patientNo = kit::RunState::of<RunValues>().patientNo;

    void Start() override;
    void PlayClick(std::string surgeryName);
    void ProvideMeLevelNo(const std::string& name);
    void CheckLevelLock();

    static void register_type();
};

// The loading panel's bar and its three dots.
class LoadingScript : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> bar2;
    engine::Ref<engine::Image> dot1, dot2, dot3;

    void Start() override;
    void LoadingBar();
    engine::Sequence Dots();

    static void register_type();
};

}  // namespace GeneralHospital_Module
