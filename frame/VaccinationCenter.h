#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "kit/RunState.h"

namespace frame {

// The vaccination center's countdown. The first instance survives scene loads, so the time runs on in every
// scene; it is not saved.
class VaccinationCenter : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<VaccinationCenter> Instance;
    };
    inline static engine::Ref<VaccinationCenter>& Instance = kit::RunState::of<RunValues>().Instance;

    std::string _VaccinationCenterOpen = "_VaccinationCenterOpen";
    float TotalTime = 300;
    float timeRemaining = 0;
    std::string Min;
    std::string Sec;

    bool isOpen() const;
    bool hasRunOut() const { return !(TotalTime > timeRemaining); }

    void Awake() override;
    void Update() override;

    static void register_type();

  private:
    void formatTime();
};

}  // namespace frame
