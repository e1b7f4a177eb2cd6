#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Sparks for effects: emits particles that fly out, fall with gravity and fade over their lifetime, drawn by
// the painter as small dots. Its random numbers are its own (seeded per play), so effects never change the
// game's draws.
class ParticleSystem : public Renderer {
  public:
    struct Particle {
        Vector3 position;  // in world space, or local to the object when not world_space
        Vector3 velocity;
        float lifetime = 0;  // remaining seconds
        float start_lifetime = 0;
        float size = 0;
        Color color;
    };

    bool play_on_awake = true;
    bool loop = true;
    float duration = 5.0f;
    float emission_rate = 10.0f;  // particles per second while emitting
    int burst_count = 0;          // particles at the start of each play
    float start_lifetime = 1.0f;
    float start_speed = 2.0f;
    float start_size = 0.1f;
    Color start_color = Color::white();
    float gravity_modifier = 0.0f;
    float shape_radius = 0.0f;
    float shape_angle = 360.0f;  // spread in degrees around the object's up direction
    int max_particles = 200;
    bool world_space = true;
    bool unscaled_time = false;
    int random_seed = 1;

    // Starts from the beginning, or resumes when paused; a system already emitting goes on as it is.
    void play(bool with_children = true);
    void pause(bool with_children = true);
    // Stops emitting; live particles run out, unless `clear`.
    void stop(bool with_children = true, bool clear = false);
    void clear(bool with_children = true);
    void emit(int count);

    bool is_playing() const { return state_ == State::Playing; }
    bool is_paused() const { return state_ == State::Paused; }
    bool is_stopped() const { return state_ == State::Stopped; }
    bool is_emitting() const { return emitting_; }
    bool is_alive() const { return !particles_.empty() || emitting_; }
    float time() const { return time_; }
    int particle_count() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 world_position(const Particle& p) const;

    Bounds bounds() const override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void register_type();

  private:
    enum class State { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> family(bool with_children);
    void restart();
    void simulate(float dt);
    float random01();

    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0;
    float emit_accumulator_ = 0;
    uint32_t rng_ = 1;
    std::vector<Particle> particles_;
};

}  // namespace engine
