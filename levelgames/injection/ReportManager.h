#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "levelgames/ITweenPlay.h"

namespace Injection {

// The check-up report card: opened by a measuring tool with that measurement's tick, closed item by item by
// its OK, which advances the level. Tools stay still while it is open.
class ReportManager : public engine::Behaviour {
  public:
    enum class ReportType { temprature = 0, Bp = 1, SthethoScope = 2 };

    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<ReportManager> Instance;
    };
    inline static engine::Ref<ReportManager>& Instance = kit::RunState::of<RunValues>().Instance;
    engine::Ref<ITweenPlay> _ReportItween;
    engine::Ref<engine::GameObject> MainPanal;
    engine::Ref<engine::GameObject> Report;
    engine::Ref<engine::GameObject> _OkButton;
    std::vector<engine::Ref<engine::Image>> _Results;
    std::vector<engine::Ref<ITweenPlay>> _Tweens;

    void Awake() override;
    void SetReport(ReportType report);
    void OK();
    static void register_type();

  private:
    engine::Sequence open(ReportType report);
    engine::Sequence tick(engine::Ref<engine::Image> image);
    engine::Sequence close();
    // One OK per open card: a second press during the closing would advance the level twice.
    bool okTaken_ = true;
};

}  // namespace Injection
