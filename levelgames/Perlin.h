#pragma once

namespace levelgames {

// Two-dimensional gradient noise in 0..1: smooth, 0.5 on every whole-number point, the same value for the
// same point in every run.
float perlin(float x, float y);

}  // namespace levelgames
