#pragma once

namespace Mother_Module {

// The module frame's classes (sequencers, fades, hints, sound bank, popups, drag pattern, faces) and their
// static resets; the surgeries register theirs after it.
void register_frame_types();

}  // namespace Mother_Module
