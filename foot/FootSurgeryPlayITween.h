#pragma once

#include "kit/EventTweenPlayer.h"

namespace FootSurgery_Module {

// The foot hospital's tween player: type 12 is its AddRotation, and type 13 (MoveAdd) moves by tweenValue.
// Neither has a reverse.
class PlayITween : public kit::EventTweenPlayer {
  public:
    static constexpr int MoveAdd = 13;

  protected:
    void play_own_type(int type) override;
};

}  // namespace FootSurgery_Module
