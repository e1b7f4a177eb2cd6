/*
 * Clamps the stored fill amount on reading; NaN gives 0.
 */
#include "engine/ui/Image.h"

namespace engine {

float Image::fill_amount() const {
    return fill_amount_ >= 0 ? (fill_amount_ <= 1 ? fill_amount_ : 1.0f) : 0.0f;
}

}  // namespace engine
