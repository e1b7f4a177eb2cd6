#pragma once

namespace Mother_Module {

void register_nose_types();

}  // namespace Mother_Module
