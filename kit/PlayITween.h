#pragma once

#include "kit/EventTweenPlayer.h"

namespace kit {

// The scene-configured tween player of the app frame and the heart family.
class PlayITween : public kit::EventTweenPlayer {};

}  // namespace kit
