/*
 * Each frame compares the button object's active state with the promotion's readiness and calls
 * set_active just on a difference. A missing promotion instance counts as not ready, so the button
 * hides and Show does nothing.
 */
#include "services/CrossPromotionButton.h"

#include "engine/Reflection.h"
#include "services/CrossPromotion.h"

namespace services {

void CrossPromotionButton::Update() {
    engine::Ref<CrossPromotion> promotion = CrossPromotion::_instance;
    bool ready = promotion && promotion->ready();
    if (button->active_self() != ready) button->set_active(ready);
}

void CrossPromotionButton::Show() {
    if (engine::Ref<CrossPromotion> promotion = CrossPromotion::_instance) promotion->ShowPanel();
}

void CrossPromotionButton::register_type() {
    engine::Registry::instance()
        .add<CrossPromotionButton>("CrossPromotionButton")
        .field("button", &CrossPromotionButton::button)
        .method("Show", &CrossPromotionButton::Show);
}

}  // namespace services
