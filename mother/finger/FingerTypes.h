#pragma once

namespace Mother_Module {

void register_finger_types();

}  // namespace Mother_Module
