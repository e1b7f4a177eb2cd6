/*
 * Writes the layer name once, at start, so particle has to be set by then.
 */
#include "kit/ParticleSortLayerScript.h"

namespace kit {

void ParticleSortLayerScript::Start() {
    particle->sorting_layer_name = "Foreground";
}

}  // namespace kit
