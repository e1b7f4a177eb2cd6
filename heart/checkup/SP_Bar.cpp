/*
 * Drives a progress bar through the fill amount of one image, which is also its only record of
 * progress. BringBar empties it before sliding in, BarBack leaves the fill as it is, and loading
 * comes either as one jump or as a timed sequence.
 */
#include "heart/checkup/SP_Bar.h"

#include "engine/Reflection.h"
#include "heart/HeartTween.h"

namespace heart {

void SP_Bar::BringBar() {
    bar_load->set_fill_amount(0);
    heart::move_local(game_object(), {76, 510, 0}, 0.4f, engine::EaseType::EaseInOutBack);
}

void SP_Bar::BarBack() {
    heart::move_local(game_object(), {261, 510, 0}, 0.4f, engine::EaseType::EaseInOutBack);
}

void SP_Bar::ClearBar() {
    bar_load->set_fill_amount(0);
}

float SP_Bar::GetFillAmount() {
    return bar_load->fill_amount();
}

// A full bar is left alone; a step of 0.05 from 0.98 ends at 1, since the image limits the fill.
void SP_Bar::_LoadBar(float amt) {
    if (bar_load->fill_amount() < 1) bar_load->set_fill_amount(bar_load->fill_amount() + amt);
}

engine::Sequence SP_Bar::LoadBar(float amt) {
    // The step count divides in double precision, so 0.05 gives six steps.
    for (int i = 0; i < static_cast<double>(amt) / 0.01; ++i) {
        // Waiting comes before each step, so a call with 0.05 adds 0.06 over at least 0.06 s.
        co_await engine::Wait{0.01f};
        bar_load->set_fill_amount(bar_load->fill_amount() + 0.01f);
    }
}

void SP_Bar::register_type() {
    engine::Registry::instance()
        .add<SP_Bar>("SP_Bar")
        .field("bar_load", &SP_Bar::bar_load)
        .method("BringBar", &SP_Bar::BringBar)
        .method("BarBack", &SP_Bar::BarBack)
        .method("ClearBar", &SP_Bar::ClearBar)
        .method("_LoadBar", &SP_Bar::_LoadBar)
        .sequence("LoadBar", &SP_Bar::LoadBar);
}

}  // namespace heart
