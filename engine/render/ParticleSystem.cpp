/*
 * Emits, moves and fades a component's particles, as a small state machine in which emission and
 * playback are tracked apart. Playing a stopped system reseeds the generator and fires the burst;
 * after that LateUpdate advances the simulation while the state is Playing, adding new particles
 * at the emission rate and removing those whose lifetime has run out. Emission can end while
 * particles are still alive, and the system then stays Playing until the last one dies. Positions
 * are stored in world or local space, so readers outside the simulation need world_position.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Reflection.h"

namespace engine {

namespace {
constexpr float kGravity = -9.81f;
}

std::vector<ParticleSystem*> ParticleSystem::family(bool with_children) {
    if (!with_children) return {this};
    return game_object().get_components_in_children<ParticleSystem>(true);
}

float ParticleSystem::random01() {
    // xorshift32: small, fast and the same on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1: the
    // largest is 16777215 / 16777216.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

// Live particles are kept, and they count towards max_particles when the burst is emitted.
void ParticleSystem::restart() {
    rng_ = static_cast<uint32_t>(random_seed) * 2654435761u + 1u;
    // Xorshift never leaves zero, so a zero state would return 0 forever.
    if (rng_ == 0) rng_ = 1;
    time_ = 0;
    emit_accumulator_ = 0;
    emitting_ = true;
    state_ = State::Playing;
    if (burst_count > 0) emit(burst_count);
}

void ParticleSystem::play(bool with_children) {
    for (ParticleSystem* p : family(with_children)) {
        // A paused system resumes where it was. One that is Playing but no longer emitting starts
        // over.
        if (p->state_ == State::Paused)
            p->state_ = State::Playing;
        else if (!(p->state_ == State::Playing && p->emitting_))
            p->restart();
    }
}

void ParticleSystem::pause(bool with_children) {
    for (ParticleSystem* p : family(with_children))
        if (p->state_ == State::Playing) p->state_ = State::Paused;
}

void ParticleSystem::stop(bool with_children, bool clear_particles) {
    for (ParticleSystem* p : family(with_children)) {
        p->emitting_ = false;
        if (clear_particles) p->particles_.clear();
        // Remaining particles need the Playing state to age and die, so a paused system is set
        // running again.
        if (p->particles_.empty())
            p->state_ = State::Stopped;
        else if (p->state_ == State::Paused)
            p->state_ = State::Playing;
    }
}

void ParticleSystem::clear(bool with_children) {
    for (ParticleSystem* p : family(with_children))
        p->particles_.clear();
}

void ParticleSystem::emit(int count) {
    const Transform& t = transform();
    Quaternion rot = t.rotation();
    for (int i = 0; i < count && particle_count() < std::max(0, max_particles); ++i) {
        // The spread is centred on local up: 90 degrees gives directions from 45 to 135.
        float spread = std::clamp(shape_angle, 0.0f, 360.0f) * kDeg2Rad;
        float angle = kPi / 2 + (random01() - 0.5f) * spread;
        Vector3 dir{std::cos(angle), std::sin(angle), 0};
        // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        float r = shape_radius * std::sqrt(random01());
        float a = random01() * 2 * kPi;
        Vector3 offset{r * std::cos(a), r * std::sin(a), 0};
        Particle p;
        p.position = world_space ? t.position() + rot * offset : offset;
        p.velocity = (world_space ? rot * dir : dir) * start_speed;
        // The minimum keeps the fade in simulate from dividing by zero.
        p.lifetime = p.start_lifetime = std::max(0.001f, start_lifetime);
        p.size = start_size;
        p.color = start_color;
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    if (emitting_) {
        time_ += dt;
        float active = dt;
        if (!loop && time_ >= duration) {
            // Only the part of the step before the end emits: with duration 1, a step of 0.1
            // reaching 1.05 counts as 0.05.
            active = std::max(0.0f, dt - (time_ - duration));
            emitting_ = false;
        }
        emit_accumulator_ += std::max(0.0f, emission_rate) * active;
        int n = static_cast<int>(emit_accumulator_);
        // The fraction carries over: 2.5 emits 2 and leaves 0.5 for the next step.
        emit_accumulator_ -= static_cast<float>(n);
        emit(n);
    }
    Vector3 gravity{0, kGravity * gravity_modifier, 0};
    for (auto& p : particles_) {
        p.lifetime -= dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.color.a = start_color.a * mathf::clamp01(p.lifetime / p.start_lifetime);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.lifetime <= 0; }),
                     particles_.end());
    // An emitting system may be empty between particles, so emptiness alone does not stop it.
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::LateUpdate() {
    if (state_ != State::Playing) return;
    const TimeState& ts = game_object().engine().time();
    simulate(unscaled_time ? ts.unscaled_delta_time : ts.delta_time);
}

void ParticleSystem::OnEnable() {
    if (!play_on_awake) return;
    particles_.clear();
    // Stopped makes play restart the system instead of resuming it.
    state_ = State::Stopped;
    play(false);
}

void ParticleSystem::OnDisable() {
    particles_.clear();
    emitting_ = false;
    state_ = State::Stopped;
}

Vector3 ParticleSystem::world_position(const Particle& p) const {
    return world_space ? p.position : transform().transform_point(p.position);
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Bounds(transform().position(), {});
    Bounds b(world_position(particles_.front()), {});
    for (auto& p : particles_)
        b.encapsulate(world_position(p));
    // The box so far encloses only particle positions, so half a particle's size is added on each
    // side.
    b.extents += Vector3{start_size * 0.5f, start_size * 0.5f, 0};
    return b;
}

void ParticleSystem::register_type() {
    Registry::instance()
        .add<ParticleSystem>("ParticleSystem")
        .base<Renderer>()
        .field("play_on_awake", &ParticleSystem::play_on_awake)
        .field("loop", &ParticleSystem::loop)
        .field("duration", &ParticleSystem::duration)
        .field("emission_rate", &ParticleSystem::emission_rate)
        .field("burst_count", &ParticleSystem::burst_count)
        .field("start_lifetime", &ParticleSystem::start_lifetime)
        .field("start_speed", &ParticleSystem::start_speed)
        .field("start_size", &ParticleSystem::start_size)
        .field("start_color", &ParticleSystem::start_color)
        .field("gravity_modifier", &ParticleSystem::gravity_modifier)
        .field("shape_radius", &ParticleSystem::shape_radius)
        .field("shape_angle", &ParticleSystem::shape_angle)
        .field("max_particles", &ParticleSystem::max_particles)
        .field("world_space", &ParticleSystem::world_space)
        .field("unscaled_time", &ParticleSystem::unscaled_time)
        .field("random_seed", &ParticleSystem::random_seed);
}

}  // namespace engine
