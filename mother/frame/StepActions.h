#pragma once

#include "engine/GameObject.h"
#include "engine/Sequence.h"

namespace Mother_Module {

// What the surgeries' steps do between a tool's contact and the next tool, written once so every step hands
// over the same way.

// A holder (bandage, bones, screws, clean skin) slides in along its position tween, or back out. An object
// without the tween stays where it is.
void slide(engine::GameObject* holder, bool in);

// A spot's hint picture goes off for now; its hintItem is left as it is, so the next pick-up lights it again.
void hide_hint_picture(engine::GameObject* hint);

// The tray sequencer's next tool; logged when the scene has no tray.
void tray_next();
// The panel slides its strip out (takeback(panelTray)); nothing without a panel.
void panel_takeback();
// The panel's next tool; logged when the scene has no panel.
void panel_browse();
// takeback(panelTray), then browseTool after `wait`.
engine::Sequence panel_next(float wait);

}  // namespace Mother_Module
