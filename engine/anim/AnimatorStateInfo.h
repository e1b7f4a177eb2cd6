#pragma once

#include <string>
#include <string_view>

namespace engine {

// What an animator is playing: the current state of its first layer.
struct AnimatorStateInfo {
    std::string name;
    float normalized_time = 0;  // counts up through 1, 2, ... while a looping state repeats
    float length = 0;
    float speed = 1;
    bool loop = false;

    bool is_name(std::string_view n) const { return !name.empty() && name == n; }
};

}  // namespace engine
