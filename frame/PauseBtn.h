#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace frame {

// The plain pause popup: freezes at once; Resume, Home to a scene the button names, and Quit.
class PauseBtn : public engine::Behaviour {
  public:
    // Its second child is the panel that scales in and out.
    engine::Ref<engine::GameObject> pausePopup;

    void PauseBtnMethod();
    void Resume();
    void Home(std::string sceneName);
    void Quit();

    static void register_type();

  private:
    engine::Sequence closeE();
};

}  // namespace frame
