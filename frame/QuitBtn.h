#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/Singleton.h"

namespace frame {

// The quit popup of the heart family's scenes and the animated main screen; reached as a singleton.
class QuitBtn : public Singleton<QuitBtn> {
  public:
    // Its second child is the panel that scales in and out.
    engine::Ref<engine::GameObject> quitPopup;
    // The heart family's settings popup holds the game paused: leave the time scale at 0.
    bool isPauseEnable = false;
    // A scene change is under way (written by the fade and the scene loaders; nothing here reads it).
    bool isLoading = false;

    void QuitClicked();
    void QuitBtnMethod();
    void QuitYes();
    void No();
    engine::Sequence NoE();

    static void register_type();

  private:
    engine::GameObject& panel() const;
};

}  // namespace frame
