#pragma once

namespace Mother_Module {

void register_chin_types();

}  // namespace Mother_Module
