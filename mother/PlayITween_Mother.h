#pragma once

#include "kit/EventTweenPlayer.h"

namespace Mother_Module {

// The mother module's copy of the tween player.
class PlayITween_Mother : public kit::EventTweenPlayer {};

}  // namespace Mother_Module
