#include "kit/Expressions.h"

void Expressions::resetToLaunchValues() {
    normal = 0;
    happy = 1;
    pain = 2;
}
