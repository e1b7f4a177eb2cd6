#include "levelgames/SceneFader.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "frame/Exit_HeartInjection.h"

namespace levelgames {

void SceneFader::Fade(const std::string& scene, const engine::Color& color, float speed) {
    if (running_) return;
    engine::Engine& e = engine::Engine::current();
    frame::Exit_HeartInjection::LoadStarts();
    engine::GameObject* go = e.instantiate_prefab("SceneFader");
    SceneFader* fader = go ? go->get_component<SceneFader>() : nullptr;
    if (!fader || !fader->image) {
        // Without the overlay the scene still changes, only without the fade.
        engine::log_warning("SceneFader: no overlay, loading " + scene + " at once");
        if (go) e.destroy(go);
        e.load_scene(scene);
        return;
    }
    e.dont_destroy_on_load(*go);
    fader->scene_ = scene;
    fader->color_ = color;
    // A speed of 0 or less would never cover the screen; the scene would never load.
    fader->speed_ = speed > 0 ? speed : 1;
    running_ = engine::Ref<SceneFader>(fader);
    engine::Ref<SceneFader> self(fader);
    fader->failedLoadListener_ = e.add_scene_load_failed_listener([self](const std::string&) {
        if (self)
            self->game_object().engine().guarded(self.get(), "a failed load", [&] { self->give_back(); });
    });
    fader->set_alpha(0);
    fader->start_sequence(fader->Run());
}

void SceneFader::set_alpha(float alpha) {
    engine::Color c = color_;
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    image->set_color(c);
}

engine::Sequence SceneFader::Run() {
    float alpha = 0;
    while (alpha < 1) {
        co_await engine::NextFrame{};
        alpha += speed_ * engine::Time::unscaled_delta_time();
        set_alpha(alpha);
    }
    game_object().engine().load_scene(scene_);
    co_await engine::NextFrame{};  // the load happens at the end of the frame that asked for it
    while (alpha > 0) {
        co_await engine::NextFrame{};
        alpha -= speed_ * engine::Time::unscaled_delta_time();
        set_alpha(alpha);
    }
    give_back();
}

// The screen is free again: after the fade back, or at once when the scene could not be loaded.
void SceneFader::give_back() {
    stop_all_sequences();
    if (running_.get() == this) running_.reset();
    image->set_enabled(false);
    game_object().engine().destroy(&game_object());
}

void SceneFader::OnDestroy() {
    if (failedLoadListener_) game_object().engine().remove_scene_load_failed_listener(failedLoadListener_);
    if (running_.get() == this) running_.reset();
}

void SceneFader::register_type() {
    engine::Registry::instance().add<SceneFader>("SceneFader").field("image", &SceneFader::image);
}

}  // namespace levelgames
