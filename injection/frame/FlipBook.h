#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Injection_Module {

// A picture's frames one after the other, `wait` game seconds apart (no wait before the first); frames the
// list does not hold are skipped.
engine::Sequence flip(engine::Ref<engine::Image> picture, std::vector<engine::Sprite> frames,
                      std::vector<int> order, float wait);

}  // namespace Injection_Module
