#pragma once

namespace levelgames {

// The foot-care level's classes: manager, UI, tool frame, the tools and the small scene components.
void register_footcare();

}  // namespace levelgames
