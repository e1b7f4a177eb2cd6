#pragma once

#include "engine/Component.h"

// The foot-care level scene's manager of foot and hand levels.
class GameManager_BodyParts : public engine::Behaviour {
  public:
    // The hub sends a customer who came from a notification.
    inline static bool _fromnotification = false;

    static void register_type();
};
