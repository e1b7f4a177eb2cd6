/*
 * Draws every value from one shared Mersenne Twister with a fixed starting seed, so the same calls
 * in the same order give the same numbers.
 */
#include "engine/Random.h"

namespace engine {

std::mt19937& Random::gen() {
    static std::mt19937 g(12345);
    return g;
}

void Random::seed(uint32_t s) {
    gen().seed(s);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Our own mapping keeps sequences identical across standard libraries.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Scales 32 random bits to the span: for range(0, 10), a draw of 2147483648 times 10, shifted
    // right by 32, gives 5.
    return min + static_cast<int>(static_cast<uint64_t>(gen()()) * span >> 32);
}

float Random::range(float min, float max) {
    float t = static_cast<float>(gen()() / 4294967295.0);
    return min + (max - min) * t;
}

float Random::value() {
    return range(0.0f, 1.0f);
}

Vector2 Random::inside_unit_circle() {
    for (;;) {
        Vector2 v{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (v.sqr_magnitude() <= 1.0f) return v;
    }
}

}  // namespace engine
