#include "kit/ParticleSortLayerScript.h"

void ParticleSortLayerScript::Start() {
    particle->sorting_layer_name = "Foreground";
}
