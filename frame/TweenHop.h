#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace frame {

// A position tween component put on `target` for one short move of one local axis (0 x, 1 y) from where it
// stands to `value`; removed again when the move is done. Each move owns its tween.
engine::Sequence hop_axis(engine::Ref<engine::GameObject> target, int axis, float value, float duration);

}  // namespace frame
