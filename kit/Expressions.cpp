/*
 * Sets the three shared face indexes back to 0, 1 and 2.
 */
#include "kit/Expressions.h"

namespace kit {

void Expressions::resetToLaunchValues() {
    normal = 0;
    happy = 1;
    pain = 2;
}

}  // namespace kit
