#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

// Answers of the simulated SDKs, delivered on the main thread in a later frame, as real SDKs deliver them.
class CallbackQueue {
  public:
    explicit CallbackQueue(engine::Engine& engine);

    // Runs `fn` in a later frame, once `delay_s` real (unscaled) seconds have passed. Callbacks due together
    // run in the order they were posted. `label` names the callback if it fails.
    void post(double delay_s, std::string label, std::function<void()> fn);
    // Runs the due callbacks posted in earlier frames (at the start of a frame).
    void deliver();

  private:
    struct Entry {
        double due = 0;
        int frame = 0;
        uint64_t order = 0;
        std::string label;
        std::function<void()> fn;
    };

    engine::Engine& engine_;
    std::vector<Entry> entries_;
    uint64_t next_order_ = 0;
};

}  // namespace platform
