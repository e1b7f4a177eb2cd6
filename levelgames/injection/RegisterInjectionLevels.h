#pragma once

namespace levelgames {

// The injection levels' types (scene "Injection").
void register_injection_levels();

}  // namespace levelgames
