/*
 * Builds the placeholder ad as a tree of UI objects and runs it until it ends. open creates the
 * overlay, stores the start time and length in the panel and wires the buttons; after that Update
 * polls the clock and redraws through refresh. The close button, the skip button, the end of the
 * countdown and an outside removal all lead to finish, where finished_ lets just the first of them
 * report. An expired link_ ends the panel without a report.
 */
#include "platform/AdPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {

// Real time is summed from frame lengths; this keeps a 5 s countdown from missing its last frame.
constexpr double kTimeEpsilon = 1e-6;
// Longer is a slip in the settings; the countdown stays a number that fits its text.
constexpr double kLongestShowS = 3600;

const engine::Color kBackground{0.06f, 0.06f, 0.09f, 1};
const engine::Color kLabel{1, 1, 1, 1};
const engine::Color kButtonOn{0.92f, 0.92f, 0.92f, 1};
const engine::Color kButtonOff{0.45f, 0.45f, 0.48f, 0.4f};
const engine::Color kButtonLabel{0.1f, 0.1f, 0.12f, 1};

// Banner and Mrec have no title of their own and get the lower-case name from to_string, so each
// format still yields a text.
const char* format_title(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded video";
        case AdFormat::RewardedInterstitial:
            return "Rewarded interstitial";
        case AdFormat::AppOpen:
            return "App-open ad";
        case AdFormat::Banner:
        case AdFormat::Mrec:
            break;
    }
    return to_string(format);
}

// The cast is to a reference, so an object without a RectTransform throws std::bad_cast here
// instead of giving null.
engine::RectTransform& rect_of(engine::GameObject& o) {
    return dynamic_cast<engine::RectTransform&>(o.transform());
}

// A child element placed by anchors and pivot, at `at` from its anchor, `size` units large.
engine::GameObject& element(engine::Engine& engine, engine::GameObject& parent, const std::string& name,
                            engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject& o = engine.create_object(name, &parent.transform(), true);
    engine::RectTransform& r = rect_of(o);
    // Both anchors and the pivot are one point, so `size` is the full size and `at` runs from that
    // point of the parent to the same point of the child. With {1, 1} and {-24, -24} the close
    // button's top right corner lies 24 units inside the parent's.
    r.set_anchor_min(anchor);
    r.set_anchor_max(anchor);
    r.set_pivot(anchor);
    r.set_size_delta(size);
    r.set_anchored_position(at);
    return o;
}

engine::Text& label(engine::GameObject& o, const std::string& text, int font_size, engine::Color color) {
    auto& t = o.add_component<engine::Text>();
    t.text = text;
    t.font_size = font_size;
    t.alignment = engine::TextAnchor::MiddleCenter;
    // The text lies over its button's image; as a raycast target it could catch the pointer in the
    // image's place.
    t.raycast_target = false;
    t.set_color(color);
    return t;
}

// A button: an image that catches the pointer, and a label filling it.
engine::Button& button(engine::Engine& engine, engine::GameObject& parent, const std::string& name,
                       const std::string& text, int font_size, engine::Vector2 anchor, engine::Vector2 at,
                       engine::Vector2 size) {
    engine::GameObject& o = element(engine, parent, name, anchor, at, size);
    o.add_component<engine::Image>().set_color(kButtonOn);
    engine::GameObject& l = element(engine, o, "Label", {0.5f, 0.5f}, {0, 0}, size);
    label(l, text, font_size, kButtonLabel);
    return o.add_component<engine::Button>();
}

}  // namespace

AdPanel& AdPanel::open(engine::Engine& engine, const AdPresentation& ad, const std::string& network_name,
                       Closed closed, std::weak_ptr<const void> link) {
    engine::GameObject& root = engine.create_object(kObjectName, nullptr, true);
    auto& canvas = root.add_component<engine::Canvas>();
    canvas.render_mode = engine::RenderMode::ScreenSpaceOverlay;
    // The highest possible order keeps the overlay above the game's own canvases.
    canvas.sort_order = std::numeric_limits<int>::max();
    canvas.ui_scale_mode = engine::ScaleMode::ScaleWithScreenSize;
    canvas.reference_resolution = {1280, 720};
    canvas.match_width_or_height = 0.5f;

    engine::GameObject& back = engine.create_object("Background", &root.transform(), true);
    engine::RectTransform& br = rect_of(back);
    // Anchors at opposite corners with a zero size delta stretch the background over the whole
    // canvas, whatever the window's size.
    br.set_anchor_min({0, 0});
    br.set_anchor_max({1, 1});
    br.set_size_delta({0, 0});
    br.set_anchored_position({0, 0});
    auto& shade = back.add_component<engine::Image>();
    shade.set_color(kBackground);
    shade.raycast_target = true;

    std::string title = std::string("Ad: ") + format_title(ad.format) + " (" + network_name + ")";
    engine::GameObject& t = element(engine, root, "Title", {0.5f, 0.5f}, {0, 80}, {1100, 80});
    engine::GameObject& c = element(engine, root, "Countdown", {0.5f, 0.5f}, {0, -60}, {300, 160});

    auto& panel = root.add_component<AdPanel>();
    panel.opened_at_ = engine.time().unscaled_time;
    // A length of 7200 becomes 3600; zero, negative or NaN lengths fail the comparison and become
    // 0, which ends the ad at its first Update.
    panel.duration_s_ = ad.duration_s > 0 ? std::min(ad.duration_s, kLongestShowS) : 0;
    panel.rewarded_ = ad.rewarded;
    panel.closed_ = std::move(closed);
    panel.link_ = std::move(link);
    panel.title_ = &label(t, title, 44, kLabel);
    panel.countdown_ = &label(c, "", 120, kLabel);

    // The listeners hold a checked reference, not a plain pointer, so a press that arrives after
    // the panel is gone does nothing.
    engine::Ref<AdPanel> self(panel);
    panel.close_button_ = &button(engine, root, "Close", "X", 80, {1, 1}, {-24, -24}, {128, 128});
    // Reports the ad as completed without looking at the clock, which holds because refresh keeps
    // this button from being pressed until the countdown is over.
    panel.close_button_->on_click.add_listener([self] {
        if (self) self->finish(true, true);
    });
    if (ad.rewarded) {
        panel.skip_button_ = &button(engine, root, "Skip", "Skip", 40, {0, 1}, {24, -24}, {200, 88});
        // A press in the frame the countdown ends still counts as watched.
        panel.skip_button_->on_click.add_listener([self] {
            if (self) self->finish(self->countdown_over(), true);
        });
    }
    // Sets the number and the greyed close button now; otherwise the panel would have an empty
    // countdown until its first Update.
    panel.refresh();
    // If a scene load took the overlay away, OnDestroy would report the ad as unwatched.
    engine.dont_destroy_on_load(root);
    return panel;
}

// Worked out from the clock at each call, so nothing accumulates and long frames cost no accuracy.
// Opened at 100 with a length of 5, it gives 2.7 at 102.3; a rest of a millionth of a second or
// less counts as 0.
double AdPanel::remaining_s() const {
    double elapsed = game_object().engine().time().unscaled_time - opened_at_;
    double left = duration_s_ - elapsed;
    return left > kTimeEpsilon ? left : 0;
}

// refresh hides the button instead of destroying it, so the active flag decides here as well as
// the reference.
engine::Button* AdPanel::skip_button() const {
    engine::Button* b = skip_button_.get();
    return b && b->game_object().active_self() ? b : nullptr;
}

void AdPanel::Update() {
    if (finished_) return;
    // Checked before the countdown, so that an ad whose SDK has gone is not treated as watched.
    // Setting finished_ before the destroy makes the later call from OnDestroy return at once.
    if (link_.expired()) {
        // The SDK that showed the ad is gone: nobody is waiting for the close.
        finished_ = true;
        game_object().engine().destroy(&game_object());
        return;
    }
    refresh();
    if (countdown_over()) finish(true, true);
}

// Brings the widgets in line with the time left. Each reference is tested first, since a child
// object can be gone before the panel is.
void AdPanel::refresh() {
    double left = remaining_s();
    bool over = left <= 0;
    // Rounds up, so 4.2 shows as 5 and the last second shows as 1, never 0. Taking off the epsilon
    // keeps 3.0000005 at 3 instead of jumping to 4.
    if (auto* t = countdown_.get())
        t->text = over ? "" : std::to_string(static_cast<int>(std::ceil(left - kTimeEpsilon)));
    if (auto* b = close_button_.get()) {
        b->interactable = over;
        if (auto* image = b->game_object().get_component<engine::Image>())
            image->set_color(over ? kButtonOn : kButtonOff);
    }
    if (auto* s = skip_button_.get(); s && over && s->game_object().active_self())
        s->game_object().set_active(false);
}

// `completed` is passed on as the outcome. `remove` is false when the object is already being
// destroyed, so that it is not destroyed a second time.
void AdPanel::finish(bool completed, bool remove) {
    if (finished_) return;
    // Set before the destroy and the callback, as either may lead back into this method; a second
    // entry then stops at the check above.
    finished_ = true;
    if (auto* b = close_button_.get()) b->interactable = false;
    if (remove) game_object().engine().destroy(&game_object());
    if (!link_.expired() && closed_) closed_(completed);
}

void AdPanel::OnDestroy() {
    // Removed by someone else: the SDK still hears that its ad closed, unwatched.
    finish(false, false);
}

}  // namespace platform
