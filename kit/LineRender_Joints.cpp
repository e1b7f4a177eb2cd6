/*
 * Makes one SetUpLine call at start, so `line` must be assigned by then.
 */
#include "kit/LineRender_Joints.h"

namespace kit {

void LineRender_Joints::Start() {
    line->SetUpLine(points);
}

}  // namespace kit
