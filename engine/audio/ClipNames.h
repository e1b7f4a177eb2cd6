#pragma once

#include <string>
#include <vector>

namespace engine {

// While set, every clip name asked of AudioClip::load on this thread, cached or not, is added to `names`;
// null stops. So a check learns which sounds a scene plays.
void collect_clip_names(std::vector<std::string>* names);

}  // namespace engine
