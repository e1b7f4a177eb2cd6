#include "kit/SelectRandomCharacter.h"

#include "engine/Random.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"

namespace kit {

void SelectRandomCharacter::Awake() {
    // An empty list has no patient to show; the key keeps the last choice.
    if (characters.empty()) return;
    index = engine::Random::range(0, static_cast<int>(characters.size()));
    MyUtils::SetInt(MyConstants::RANDOM_CHAR, index);
    characters[index]->set_active(true);
}

}  // namespace kit
