#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/Animated.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"

namespace engine {

// Legacy clips by name, one playing at a time, with a queue of clips to play after it. Events of the playing
// clip are messages to its object's components. With play_automatically, enabling plays the default clip.
class Animation : public Behaviour, public Animated {
  public:
    std::vector<AnimationClip> clips;
    std::string clip;  // the default clip
    bool play_automatically = true;
    bool unscaled_time = false;

    // Plays the default clip from its start.
    bool play();
    // Stops the others and plays this clip from its start; false (and a warning) for an unknown name.
    bool play(std::string_view name);
    // Plays it once the clips before it have finished (at once when nothing plays). A looping clip never
    // finishes.
    void play_queued(std::string_view name);
    void stop();
    void stop(std::string_view name);
    bool is_playing() const { return playing_ >= 0; }
    bool is_playing(std::string_view name) const;
    // The playing clip's name, or "".
    const std::string& playing_clip() const;
    // Seconds into the playing clip.
    float time() const { return player_.time(); }
    // 0 for an unknown clip.
    float clip_length(std::string_view name) const;

    void update(float dt);
    void animate(const TimeState& time) override;

    void OnEnable() override;
    void OnDisable() override;

    static void register_type();

  private:
    int index_of(std::string_view name) const;
    void start(int index);
    void start_queued();

    int playing_ = -1;
    ClipPlayer player_;
    std::vector<int> queue_;
    uint64_t started_count_ = 0;
};

}  // namespace engine
