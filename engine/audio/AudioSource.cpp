/*
 * Tracks what a source plays by arithmetic alone: a voice stores a clip offset and the audio clock
 * at which that offset held, and its position is worked out on demand, without asking the backend.
 * One main voice carries the source's own clip and a list carries the one-shots. Calls such as
 * play, pause and stop first drop voices that have run out, then change the state and send the
 * backend a snapshot built by event(). Positions use the current pitch, so they must be rebased
 * before the pitch changes.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/audio/AudioListener.h"

namespace engine {

namespace {
// Sources and voices draw from the same counter. It starts at 1, which leaves 0 free for "no id
// yet" in id_ and for "the whole source" in an event's voice.
uint64_t next_id() {
    static uint64_t n = 0;
    return ++n;
}
}  // namespace

uint64_t AudioSource::audio_id() {
    if (id_ == 0) id_ = next_id();
    return id_;
}

double AudioSource::clock() const {
    return AudioListener::clock(game_object().engine());
}

// Only the magnitude counts, so a pitch of -2 advances as fast as 2. At pitch 0 the position
// stands still and a voice never runs out.
double AudioSource::rate() const {
    return std::isfinite(pitch_) ? std::fabs(static_cast<double>(pitch_)) : 1.0;
}

double AudioSource::position(const Voice& v) const {
    // With offset 1.5, since 10 and pitch 2, a clock of 11 gives 3.5 clip seconds. A paused
    // voice's offset is already its position.
    return v.paused ? v.offset : v.offset + (clock() - v.since) * rate();
}

// The loop flag belongs to the main voice only; a one-shot ends at its length even on a looping
// source. A clip of length 0 that does not loop is over at once.
bool AudioSource::voice_alive(const Voice& v) const {
    if (!v.one_shot && loop_) return true;
    return position(v) < static_cast<double>(v.clip.length());
}

void AudioSource::prune() {
    if (main_ && !voice_alive(*main_)) main_.reset();
    shots_.erase(
        std::remove_if(shots_.begin(), shots_.end(), [&](const Voice& v) { return !voice_alive(v); }),
        shots_.end());
}

void AudioSource::rebase() {
    double now = clock();
    auto at_now = [&](Voice& v) {
        if (v.paused) return;
        v.offset = position(v);
        v.since = now;
    };
    if (main_) at_now(*main_);
    for (auto& v : shots_)
        at_now(v);
}

SoundEvent AudioSource::event(const Voice* v) const {
    SoundEvent e;
    e.source = id_;
    e.voice = v ? v->id : 0;
    e.source_name = game_object().name();
    // An event for the whole source still names a clip: the main voice's, else the latest
    // one-shot's, else the assigned one, as when the clip has ended by itself.
    e.clip = v ? v->clip : main_ ? main_->clip : !shots_.empty() ? shots_.back().clip : clip_;
    e.one_shot = v && v->one_shot;
    e.loop = v ? (!v->one_shot && loop_) : loop_;
    e.volume = volume() * (v ? v->scale : 1.0f);
    e.pitch = pitch_;
    e.muted = mute_;
    return e;
}

float AudioSource::volume() const {
    return std::isfinite(volume_) ? std::clamp(volume_, 0.0f, 1.0f) : 1.0f;
}

void AudioSource::set_clip(AudioClip clip) {
    if (clip == clip_) return;
    prune();
    // Only the main voice is stopped, by its own id, so one-shots play on. The event has to be
    // built before the reset, since it reads the voice.
    if (main_) {
        AudioBackend::current().stop(event(&*main_));
        main_.reset();
    }
    clip_ = std::move(clip);
}

void AudioSource::set_loop(bool loop) {
    prune();
    if (main_ && loop_ && !loop && main_->clip.length() > 0) {
        // A looping clip that stops looping plays out its current pass.
        rebase();
        // Ten seconds into a looping 4-second clip the offset becomes 2, leaving 2 seconds to
        // play. Without this, position 10 would count as past the end as soon as loop_ is false.
        main_->offset = std::fmod(main_->offset, static_cast<double>(main_->clip.length()));
    }
    loop_ = loop;
    if (main_) AudioBackend::current().update(event(nullptr));
}

void AudioSource::set_volume(float v) {
    volume_ = v;
    prune();
    if (main_ || !shots_.empty()) AudioBackend::current().update(event(nullptr));
}

void AudioSource::set_mute(bool mute) {
    mute_ = mute;
    prune();
    if (main_ || !shots_.empty()) AudioBackend::current().update(event(nullptr));
}

void AudioSource::set_pitch(float pitch) {
    prune();
    // Has to run under the old pitch: 3 seconds played at pitch 1 stay at 3, where changing to
    // pitch 2 first would turn them into 6.
    rebase();
    pitch_ = pitch;
    if (main_ || !shots_.empty()) AudioBackend::current().update(event(nullptr));
}

void AudioSource::play() {
    if (!is_active_and_enabled()) {
        log_warning("AudioSource on " + name() + ": cannot play a disabled audio source");
        return;
    }
    if (clip_.empty()) return;
    prune();
    double now = clock();
    for (auto& v : shots_)
        if (v.paused) {
            v.paused = false;
            v.since = now;
        }
    main_ = Voice{next_id(), clip_, 1.0f, false, 0.0, now, false};
    // event() reads id_ directly, so the id must exist before the event is built.
    audio_id();
    quiet_told_ = false;
    AudioBackend::current().play(event(&*main_));
}

void AudioSource::pause() {
    prune();
    bool any = false;
    auto hold = [&](Voice& v) {
        if (v.paused) return;
        // The position must be taken before the flag is set, because position() returns the bare
        // offset for a paused voice.
        v.offset = position(v);
        v.paused = any = true;
    };
    if (main_) hold(*main_);
    for (auto& v : shots_)
        hold(v);
    if (any || !quiet_told_) AudioBackend::current().pause(event(nullptr));
    quiet_told_ = true;
}

void AudioSource::un_pause() {
    double now = clock();
    bool any = false;
    auto resume = [&](Voice& v) {
        if (!v.paused) return;
        v.paused = false;
        v.since = now;
        any = true;
    };
    if (main_) resume(*main_);
    for (auto& v : shots_)
        resume(v);
    if (any) {
        AudioBackend::current().resume(event(nullptr));
        quiet_told_ = false;
    }
}

void AudioSource::stop() {
    prune();
    if (main_ || !shots_.empty() || !quiet_told_) AudioBackend::current().stop(event(nullptr));
    quiet_told_ = true;
    main_.reset();
    shots_.clear();
}

void AudioSource::play_one_shot(const AudioClip& clip, float volume_scale) {
    if (!is_active_and_enabled()) {
        log_warning("AudioSource on " + name() + ": cannot play a one-shot on a disabled audio source");
        return;
    }
    if (clip.empty()) {
        log_warning("AudioSource on " + name() + ": play_one_shot was called without a clip");
        return;
    }
    prune();
    // There is no upper bound, so a scale above 1 can lift a one-shot over the source's own
    // volume.
    float scale = std::isfinite(volume_scale) ? std::max(0.0f, volume_scale) : 1.0f;
    shots_.push_back(Voice{next_id(), clip, scale, true, 0.0, clock(), false});
    audio_id();
    quiet_told_ = false;
    AudioBackend::current().play(event(&shots_.back()));
}

bool AudioSource::is_playing() const {
    auto sounding = [&](const Voice& v) { return !v.paused && voice_alive(v); };
    if (main_ && sounding(*main_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), sounding);
}

bool AudioSource::is_paused() const {
    bool any = false;
    auto check = [&](const Voice& v) {
        // Voices that have run out but are not yet pruned have no say. A source with no live voice
        // is not paused, which is why `any` is tracked beside the result.
        if (!voice_alive(v)) return true;
        any = true;
        return v.paused;
    };
    bool all = (!main_ || check(*main_)) && std::all_of(shots_.begin(), shots_.end(), check);
    return any && all;
}

float AudioSource::time() const {
    if (!main_ || !voice_alive(*main_)) return 0.0f;
    double len = main_->clip.length();
    double pos = position(*main_);
    // A looping position grows without bound and is folded into the clip; otherwise it is capped
    // at the length.
    return static_cast<float>(loop_ && len > 0 ? std::fmod(pos, len) : std::min(pos, len));
}

void AudioSource::OnEnable() {
    if (play_on_awake && !clip_.empty()) play();
}

void AudioSource::OnDisable() {
    // Switching off is no stop asked for: it is told only when something still sounds.
    prune();
    if (main_ || !shots_.empty()) stop();
}

void AudioSource::register_type() {
    // Fields are bound to the members themselves, not the setters; volume() and rate() handle
    // non-finite values when they read them.
    Registry::instance()
        .add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip_)
        .field("loop", &AudioSource::loop_)
        .field("volume", &AudioSource::volume_)
        .field("mute", &AudioSource::mute_)
        .field("pitch", &AudioSource::pitch_)
        .field("play_on_awake", &AudioSource::play_on_awake)
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop)
        .method("Pause", &AudioSource::pause)
        .method("UnPause", &AudioSource::un_pause);
}

}  // namespace engine
