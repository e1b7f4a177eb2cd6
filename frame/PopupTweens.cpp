/*
 * Starts an iTween scale with the same factor on all three axes, so the panel keeps its
 * proportions; the call returns while the tween still runs.
 */
#include "frame/PopupTweens.h"

#include "engine/tween/iTween.h"

namespace frame {

void scale_panel(engine::GameObject& panel, float scale, float time) {
    engine::iTween::scale_to(panel, {{"scale", engine::Vector3(scale, scale, scale)},
                                     {"time", time},
                                     {"islocal", true},
                                     {"easetype", "linear"},
                                     {"ignoretimescale", true}});
}

}  // namespace frame
