#include "kit/EnableCharacter.h"

#include <string>

#include "engine/Log.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"

namespace kit {

void EnableCharacter::Awake() {
    if (characters.empty()) return;
    int index = MyUtils::GetInt(MyConstants::RANDOM_CHAR, 0);
    if (index < 0 || index >= static_cast<int>(characters.size())) {
        // A shorter list than the screen that chose: show the first patient rather than none.
        engine::log_warning("EnableCharacter: RandomChar " + std::to_string(index) +
                            " is outside the list of " + std::to_string(characters.size()) +
                            "; showing the first");
        index = 0;
    }
    characters[index]->set_active(true);
}

}  // namespace kit
