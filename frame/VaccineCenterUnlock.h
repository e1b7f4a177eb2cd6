/*
 * Declares the component that runs the unlock animation; its references are filled from scene data
 * through the registered fields, and the sequences use them without checking.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "kit/PlayITween.h"

namespace frame {

// Only a Ref to it is held here, so the full type is needed just in the .cpp.
class Gameplay_Selection;

// The vaccination center's unlock animation and its Play-now button.
class VaccineCenterUnlock : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _UnlockComplete;
    // Must not be empty; the first entry's duration times the step after the ribbons.
    std::vector<engine::Ref<PlayITween>> RiboonTween;
    engine::Ref<engine::TweenRotation> _GlassBoxRotation;
    engine::Ref<engine::TweenPosition> _GlassBoxPostion;
    engine::Ref<PlayITween> _GlassBoxScale;
    // Only its duration is read, as the delay before the injection game starts.
    engine::Ref<engine::TweenScale> _Building;
    engine::Ref<engine::GameObject> _UnlockButton;
    engine::Ref<engine::GameObject> _PlayNow;
    engine::Ref<engine::ParticleSystem> _ParticalPlay;
    engine::Ref<Gameplay_Selection> _SelectionManager;

    void unlockAnimation();
    void Playnow();
    void Cross();
    engine::Sequence _Animation();
    engine::Sequence _PlayNowAnimate();

    static void register_type();
};

}  // namespace frame
