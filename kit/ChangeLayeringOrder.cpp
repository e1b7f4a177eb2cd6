/*
 * Shifts sorting orders by a relative amount, so every further call adds ordersToAdd again.
 */
#include "kit/ChangeLayeringOrder.h"

#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace Injection_Module {

void ChangeLayeringOrder::ChangeLayerOrder() {
    for (auto* sprite : parent->get_components_in_children<engine::SpriteRenderer>())
        sprite->sorting_order += ordersToAdd;
    engine::log_info("Success");
}

}  // namespace Injection_Module
