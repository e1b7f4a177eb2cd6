/*
 * Describes the UI components to the type registry, tying string names to members and methods so
 * they can be reached by name. One function does it all, with shared bases such as Graphic and
 * Selectable entered ahead of the types that build on them. The strings are separate from the C++
 * names, so renaming a member need not change its string. Fields point straight at storage, while
 * methods run the setter's logic.
 */
#include "engine/ui/UiTypes.h"

#include "engine/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void register_ui_types() {
    auto& r = Registry::instance();
    RectTransform::register_type();
    // Canvas stands for the whole set: once it is registered, a repeat call stops here and adds
    // nothing twice. RectTransform is registered above this check, so that call runs each time.
    if (r.find("Canvas")) return;
    RectTransform::keep_anchored_positions_across_screen_changes();
    // sort_order counts for a nested canvas only while override_sorting is on; a root canvas uses
    // it regardless.
    r.add<Canvas>("Canvas")
        .field("render_mode", &Canvas::render_mode)
        .field("world_camera", &Canvas::world_camera)
        .field("plane_distance", &Canvas::plane_distance)
        .field("sort_order", &Canvas::sort_order)
        .field("override_sorting", &Canvas::override_sorting)
        .field("sorting_layer_name", &Canvas::sorting_layer_name)
        .field("ui_scale_mode", &Canvas::ui_scale_mode)
        .field("scale_factor", &Canvas::scale_factor)
        .field("reference_resolution", &Canvas::reference_resolution)
        .field("match_width_or_height", &Canvas::match_width_or_height);
    r.add<CanvasGroup>("CanvasGroup")
        .field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocks_raycasts", &CanvasGroup::blocks_raycasts)
        .field("ignore_parent_groups", &CanvasGroup::ignore_parent_groups);

    // A graphic with raycast_target off is still drawn, but the pointer test passes over it to
    // whatever lies behind.
    r.add<Graphic>("Graphic")
        .field("color", &Graphic::color_)
        .field("raycast_target", &Graphic::raycast_target);
    // The string image_type stands for the member type. Writing fill_amount sets the stored number
    // directly, while set_fill_amount goes through the setter that Slider also uses for filled
    // images.
    r.add<Image>("Image")
        .base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("image_type", &Image::type)
        .field("fill_method", &Image::fill_method)
        .field("fill_origin", &Image::fill_origin)
        .field("fill_amount", &Image::fill_amount_)
        .field("fill_clockwise", &Image::fill_clockwise)
        .field("preserve_aspect", &Image::preserve_aspect)
        .method("set_fill_amount", &Image::set_fill_amount);
    r.add<RawImage>("RawImage")
        .base<Graphic>()
        .field("texture_name", &RawImage::texture_name)
        .field("uv_position", &RawImage::uv_position)
        .field("uv_size", &RawImage::uv_size);
    r.add<Text>("Text")
        .base<Graphic>()
        .field("text", &Text::text)
        .field("font", &Text::font)
        .field("font_size", &Text::font_size)
        .field("alignment", &Text::alignment)
        .field("line_spacing", &Text::line_spacing);

    // Button, Toggle and Slider name this type as their base and list only what they add.
    r.add<Selectable>("Selectable")
        .field("interactable", &Selectable::interactable)
        .field("transition", &Selectable::transition)
        .field("target_graphic", &Selectable::target_graphic)
        .field("normal_color", &Selectable::normal_color)
        .field("highlighted_color", &Selectable::highlighted_color)
        .field("pressed_color", &Selectable::pressed_color)
        .field("disabled_color", &Selectable::disabled_color);
    r.add<Button>("Button").base<Selectable>().field("on_click", &Button::on_click);
    r.add<ToggleGroup>("ToggleGroup").field("allow_switch_off", &ToggleGroup::allow_switch_off);
    // Writing is_on sets is_on_ without telling the group, the graphic or the listeners; OnEnable
    // later brings the group and graphic into line. Use set_is_on for a change while running.
    r.add<Toggle>("Toggle")
        .base<Selectable>()
        .field("is_on", &Toggle::is_on_)
        .field("group", &Toggle::group)
        .field("graphic", &Toggle::graphic)
        .field("on_value_changed", &Toggle::on_value_changed)
        .method("set_is_on", &Toggle::set_is_on);
    // The range and value are written raw, in whatever order, with no clamping or callback.
    // value() clamps on reading and OnEnable corrects the stored number. The private members are
    // within reach because Slider declares this function a friend.
    r.add<Slider>("Slider")
        .base<Selectable>()
        .field("fill_rect", &Slider::fill_rect)
        .field("handle_rect", &Slider::handle_rect)
        .field("direction", &Slider::direction)
        .field("min_value", &Slider::min_value_)
        .field("max_value", &Slider::max_value_)
        .field("whole_numbers", &Slider::whole_numbers)
        .field("value", &Slider::value_)
        .field("on_value_changed", &Slider::on_value_changed)
        .method("set_value", &Slider::set_value);
    r.add<ScrollRect>("ScrollRect")
        .field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movement_type", &ScrollRect::movement_type)
        .field("on_value_changed", &ScrollRect::on_value_changed)
        .method("set_horizontal_normalized_position", &ScrollRect::set_horizontal_normalized_position)
        .method("set_vertical_normalized_position", &ScrollRect::set_vertical_normalized_position);
    r.add<EventTrigger>("EventTrigger").field("triggers", &EventTrigger::triggers);
    // UiPointerTargets reads this from the current event system to tell a drag from a press.
    r.add<EventSystem>("EventSystem").field("pixel_drag_threshold", &EventSystem::pixel_drag_threshold);
}

}  // namespace engine
