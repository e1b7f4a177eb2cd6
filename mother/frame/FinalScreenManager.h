#pragma once

#include "mother/MotherSingleton.h"

namespace Mother_Module {

// Its one operation does nothing.
class FinalScreenManager : public Mother_Module::Singleton<FinalScreenManager> {
  public:
    void showAds() {}

    static void register_type();
};

}  // namespace Mother_Module
