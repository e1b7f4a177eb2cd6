/*
 * While enabled, listens to the Button on the same object and forwards a press to the rating
 * manager with this star's index. The id kept from OnEnable lets OnDisable remove exactly that
 * listener, so switching the dialog on and off does not stack up repeated calls.
 */
#include "services/EmptyStarModel.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"

namespace services {

void EmptyStarModel::onRateClicked() {
    manager->onRateClicked(currentIndex);
}

void EmptyStarModel::OnEnable() {
    engine::Ref<EmptyStarModel> self(this);
    engine::Ref<engine::Button> button(get_component<engine::Button>());
    listener_ = button->on_click.add_listener([self] { self->onRateClicked(); });
}

void EmptyStarModel::OnDisable() {
    engine::Ref<engine::Button> button(get_component<engine::Button>());
    button->on_click.remove_listener(listener_);
}

void EmptyStarModel::register_type() {
    engine::Registry::instance()
        .add<EmptyStarModel>("EmptyStarModel")
        .field("manager", &EmptyStarModel::manager)
        .field("currentIndex", &EmptyStarModel::currentIndex)
        .method("onRateClicked", &EmptyStarModel::onRateClicked);
}

}  // namespace services
