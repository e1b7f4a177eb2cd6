#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"

namespace levelgames {

// Takes the screen to a colour, loads a scene behind it and gives the screen back, on its own persistent
// overlay (the prefab "SceneFader"). `speed` is how much of the way a second covers: 2 fades in 0.5 s each
// way, in real time, so a frozen game cannot hold the cover up.
class SceneFader : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> image;

    // A fade already under way keeps its scene; a second call while it runs is ignored.
    static void Fade(const std::string& scene, const engine::Color& color, float speed);
    static bool fading() { return static_cast<bool>(running_); }

    void OnDestroy() override;
    static void register_type();

  private:
    engine::Sequence Run();
    void set_alpha(float alpha);
    void give_back();

    std::string scene_;
    engine::Color color_;
    float speed_ = 1;
    int failedLoadListener_ = 0;
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<SceneFader> running_;
    };
    inline static engine::Ref<SceneFader>& running_ = kit::RunState::of<RunValues>().running_;
};

}  // namespace levelgames
