#pragma once

#include <cstdint>
#include <random>

#include "engine/Math.h"

namespace engine {

// The game's random numbers, seedable so that tests and autoplay are repeatable.
class Random {
  public:
    static void seed(uint32_t s);
    // Whole numbers from min included to max excluded; min when the range is empty.
    static int range(int min, int max);
    // Floats from min to max, both included.
    static float range(float min, float max);
    static float value();
    static Vector2 inside_unit_circle();

  private:
    static std::mt19937& gen();
};

}  // namespace engine
