#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"

namespace FootSurgery_Module {

// The steps the cans and staplers of the surgeries share. One spray: the nozzle (`cap`'s position tween)
// pressed for 0.5 s, the cloud and its sound.
engine::Sequence sprayPuff(engine::Ref<engine::GameObject> cap, engine::Ref<engine::ParticleSystem> cloud);
// One staple: the moving part (its rotation tween) pressed for 0.5 s, released with the stitch sound.
engine::Sequence pressStapler(engine::Ref<engine::GameObject> part);

}  // namespace FootSurgery_Module
