#include "kit/LineRender_Joints.h"

void LineRender_Joints::Start() {
    line->SetUpLine(points);
}
