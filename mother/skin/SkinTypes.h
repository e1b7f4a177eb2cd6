#pragma once

namespace Mother_Module {

void register_skin_types();

}  // namespace Mother_Module
