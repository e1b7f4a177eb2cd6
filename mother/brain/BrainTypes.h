#pragma once

namespace Mother_Module {

// The brain surgery's classes and static resets, after the frame's.
void register_brain_types();

}  // namespace Mother_Module
