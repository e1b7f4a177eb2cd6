#pragma once

#include <memory>

#include "kit/RunState.h"
#include "platform/AdTypes.h"

namespace services {

// Ad-revenue wrapper with no service behind it; its call sites stay so that one can be plugged in.
class Tavrisk_Adjust {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        std::unique_ptr<Tavrisk_Adjust> _Instance;
    };
    inline static std::unique_ptr<Tavrisk_Adjust>& _Instance = kit::RunState::of<RunValues>()._Instance;
    static Tavrisk_Adjust& Instance();

    void trackMaxRevenue(const platform::AdInfo& adInfo);
    void trackAdmobRevenue(const platform::AdValue& adValue);
};

}  // namespace services
