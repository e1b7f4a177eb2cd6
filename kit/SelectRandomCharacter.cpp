#include "kit/SelectRandomCharacter.h"

#include "engine/Prefs.h"
#include "engine/Random.h"

namespace kit {

void SelectRandomCharacter::Awake() {
    // An empty list has no patient to show; the key keeps the last choice.
    if (characters.empty()) return;
    index = engine::Random::range(0, static_cast<int>(characters.size()));
    engine::Prefs::current().set_int("RandomChar", index);
    characters[index]->set_active(true);
}

}  // namespace kit
