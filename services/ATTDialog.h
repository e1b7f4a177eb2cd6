#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace services {

// The tracking-permission dialog's panel for the screen's orientation, and its OK button.
class ATTDialog : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> portrait;
    engine::Ref<engine::GameObject> landscape;

    void OKClicked();

    void Start() override;

    static void register_type();
};

}  // namespace services
