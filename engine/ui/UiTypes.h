#pragma once

namespace engine {

// Registers the UI component types (canvas, images, texts, controls, event trigger, event system).
void register_ui_types();

}  // namespace engine
