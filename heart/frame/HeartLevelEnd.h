#pragma once

// What the heart family's level ends share around the kit's level-complete popup.
namespace heart {

// The skill bar's target from the heart level keys as they stand: the furthest level open, or the scene's
// value when no key is set.
int doctor_skill(int scene_value);

}  // namespace heart
