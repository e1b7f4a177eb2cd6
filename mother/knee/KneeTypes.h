#pragma once

namespace Mother_Module {

void register_knee_types();

}  // namespace Mother_Module
