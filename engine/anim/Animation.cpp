/*
 * Plays one clip of a list at a time and sends its events as messages to the object's components.
 * Clips are held by index: playing_ is -1 when nothing plays, and queue_ holds the indices to
 * follow. While enabled, the component is in the AnimationSystem, which calls animate; update then
 * advances the player, sends the events that came due and moves on to the queue when the clip
 * ends.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"

namespace engine {

int Animation::index_of(std::string_view name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animation::start(int index) {
    playing_ = index;
    player_.start(0);
    ++started_count_;
}

// An index goes stale when the clip list shrinks after queueing, so each is taken off before the
// test and stale ones are dropped: with 2 clips, a queue of 5, 1 starts clip 1.
void Animation::start_queued() {
    while (!queue_.empty()) {
        int next = queue_.front();
        queue_.erase(queue_.begin());
        if (next < static_cast<int>(clips.size())) {
            start(next);
            return;
        }
    }
}

bool Animation::play() {
    return play(clip);
}

// The name is looked up first, so an unknown one leaves the playing clip and the queue as they
// were.
bool Animation::play(std::string_view name) {
    int i = index_of(name);
    if (i < 0) {
        log_warning("Animation on " + this->name() + ": the clip '" + std::string(name) +
                    "' could not be played because it could not be found");
        return false;
    }
    queue_.clear();
    start(i);
    return true;
}

void Animation::play_queued(std::string_view name) {
    int i = index_of(name);
    if (i < 0) {
        log_warning("Animation on " + this->name() + ": the clip '" + std::string(name) +
                    "' could not be queued because it could not be found");
        return;
    }
    if (playing_ < 0)
        start(i);
    else
        queue_.push_back(i);
}

void Animation::stop() {
    playing_ = -1;
    queue_.clear();
}

void Animation::stop(std::string_view name) {
    int i = index_of(name);
    if (i < 0) return;
    queue_.erase(std::remove(queue_.begin(), queue_.end(), i), queue_.end());
    if (playing_ == i) playing_ = -1;
}

bool Animation::is_playing(std::string_view name) const {
    return playing_ >= 0 && clips[static_cast<size_t>(playing_)].name == name;
}

const std::string& Animation::playing_clip() const {
    static const std::string none;
    return playing_ >= 0 ? clips[static_cast<size_t>(playing_)].name : none;
}

float Animation::clip_length(std::string_view name) const {
    int i = index_of(name);
    return i < 0 ? 0.0f : clips[static_cast<size_t>(i)].length;
}

void Animation::update(float dt) {
    // A queued clip waits for whatever plays to end, or to be stopped.
    if (playing_ < 0) start_queued();
    if (playing_ < 0 || playing_ >= static_cast<int>(clips.size())) return;
    const AnimationClip& current = clips[static_cast<size_t>(playing_)];
    // The step holds copies of its events: they may change the clip list.
    ClipPlayer::Step step = player_.advance(current, dt * current.speed);
    uint64_t run = started_count_;
    for (auto& e : step.events) {
        game_object().send_message(e.method, e.arg, true);
        // A receiver may have started a clip, even this same one again, or stopped it; the
        // remaining events and the finish belong to the old run and are dropped.
        if (started_count_ != run || playing_ < 0) return;
    }
    if (!step.finished) return;
    // The next clip starts at 0 in this same update, without the time left over from this one.
    playing_ = -1;
    start_queued();
}

void Animation::animate(const TimeState& time) {
    update(unscaled_time ? time.unscaled_delta_time : time.delta_time);
}

void Animation::OnEnable() {
    AnimationSystem::ensure(game_object().engine()).add(*this, *this);
    if (play_automatically && !clip.empty()) play(clip);
}

// playing_, the queue and the player's time are kept, so without play_automatically enabling
// resumes the clip where it stood.
void Animation::OnDisable() {
    if (auto* s = game_object().engine().system<AnimationSystem>()) s->remove(*this);
}

void Animation::register_type() {
    Registry::instance()
        .add<Animation>("Animation")
        .field("clips", &Animation::clips)
        .field("clip", &Animation::clip)
        .field("play_automatically", &Animation::play_automatically)
        .field("unscaled_time", &Animation::unscaled_time);
}

}  // namespace engine
