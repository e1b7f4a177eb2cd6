#pragma once

#include "kit/EventTweenPlayer.h"

namespace kit {

// The injection hospital's copy of the tween player.
class PlayITween_Injection : public kit::EventTweenPlayer {};

}  // namespace kit
