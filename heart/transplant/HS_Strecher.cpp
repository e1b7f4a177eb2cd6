/*
 * Fixes the spreader to the chest and turns taps on its handle into notches that move two arms and
 * change the width of two images. A tap shuts the handle, counts itself and starts an animation,
 * which opens the handle again unless it was the fifth. isStrecherOpen chooses between opening and
 * closing, and both directions share the counter strecher_click. After closing, the spreader
 * slides away.
 */
#include "heart/transplant/HS_Strecher.h"

#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

using engine::EaseType;

namespace {

// Changes the width alone; an image without a rect transform is left as it is.
void widen(engine::Image& image, float by) {
    if (engine::RectTransform* rect = image.rect_transform()) {
        engine::Vector2 size = rect->size_delta();
        rect->set_size_delta({size.x + by, size.y});
    }
}

void shift_x(engine::GameObject& go, float by) {
    // The target is counted from the current position, so an earlier shift must have ended or the
    // arms drift. The 0.2 s waits in the animations cover this 0.1 s tween.
    engine::Vector3 p = go.transform().local_position();
    heart::move_local(go, {p.x + by, p.y, 0}, 0.1f);
}

}  // namespace

void HS_Strecher::Awake() {
    HS_Tool::Awake();
    body = &heart::child(moving(), 0);
    handle = &heart::child(*body, 0);
    side = &heart::child(moving(), 1);
    // Brings the button in line with the tag the handle starts with.
    set_handle_open(!handle->compare_tag("Untagged"));
}

// The tag lets one tap in at a time; a shut handle also lets the pointer pass, as it answers nothing.
void HS_Strecher::set_handle_open(bool open) {
    handle->set_tag(open ? "ClickToolTag" : "Untagged");
    if (auto* button = handle->get_component<engine::Button>()) button->interactable = open;
}

void HS_Strecher::on_target(engine::Collider2D& other) {
    attachTo(other.game_object());
    heart::need<engine::BoxCollider2D>(other.game_object()).set_enabled(false);
    heart::move_local(game_object(), {-120, 86, 0}, 0.2f);
    set_handle_open(true);
    // The image is switched off, not the object, so a later show_hint won't bring the picture
    // back.
    heart::need<engine::Image>(*strecher_hint).set_enabled(false);
    handle_hint->set_active(true);
}

void HS_Strecher::OpenStrecher() {
    if (handle->compare_tag("Untagged")) return;
    strecher_click += 1;
    // Shutting the handle before the animation starts keeps a quick second tap from being counted.
    set_handle_open(false);
    start_sequence(isStrecherOpen ? "StrecherCloseAnimation" : "StrecherAnimation");
}

void HS_Strecher::notch(float arm, float wound, float heartArea) {
    shift_x(*body, arm);
    shift_x(*side, -arm);
    widen(*openwound_img, wound);
    widen(*yellowheart_img, heartArea);
}

// Five notches move each arm by 5 * 31 = 155 and widen the wound by 603 and the heart area by 384.
// Closing uses the same steps negated, so it ends at the starting sizes.
engine::Sequence HS_Strecher::StrecherAnimation() {
    notch(31, 120.6f, 76.8f);
    co_await engine::Wait{0.2f};
    if (strecher_click == 5) {
        _manager->EnableTool(5);
        // The count starts again from 0 for closing, and the handle stays shut until
        // set_handle_open(true) is called.
        strecher_click = 0;
        isStrecherOpen = true;
        handle_hint->set_active(false);
    } else {
        set_handle_open(true);
    }
}

engine::Sequence HS_Strecher::StrecherCloseAnimation() {
    notch(-31, -120.6f, -76.8f);
    co_await engine::Wait{0.2f};
    if (strecher_click != 5) {
        set_handle_open(true);
        co_return;
    }
    handle_hint->set_active(false);
    engine::Vector3 p = transform().local_position();
    heart::move_local(game_object(), {p.x, p.y - 50, p.z}, 0.1f, EaseType::Linear);
    co_await engine::Wait{0.11f};
    // Read again after the 0.1 s drop, so that the slide to x 800 keeps the lowered height instead
    // of rising by 50.
    p = transform().local_position();
    heart::move_local(game_object(), {800, p.y, p.z}, 0.3f, EaseType::Linear);
    co_await engine::Wait{0.3f};
    _manager->EnableTool(11);
}

void HS_Strecher::register_type() {
    engine::Registry::instance()
        .add<HS_Strecher>("HS_Strecher")
        .base<HS_Tool>()
        .field("yellowheart_img", &HS_Strecher::yellowheart_img)
        .field("openwound_img", &HS_Strecher::openwound_img)
        .field("strecher_hint", &HS_Strecher::strecher_hint)
        .field("handle_hint", &HS_Strecher::handle_hint)
        .method("OpenStrecher", &HS_Strecher::OpenStrecher)
        .sequence("StrecherAnimation", &HS_Strecher::StrecherAnimation)
        .sequence("StrecherCloseAnimation", &HS_Strecher::StrecherCloseAnimation);
}

}  // namespace heart
