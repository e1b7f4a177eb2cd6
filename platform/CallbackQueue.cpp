/*
 * Keeps delayed callbacks in an unsorted list and runs the due ones in order. post() stamps each
 * entry with its due time, the current frame and a running number; deliver() scans the whole list
 * again for every callback it runs.
 */
#include "platform/CallbackQueue.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace platform {

namespace {
constexpr double kEpsilon = 1e-6;
}

CallbackQueue::CallbackQueue(engine::Engine& engine) : engine_(engine) {}

void CallbackQueue::post(double delay_s, std::string label, std::function<void()> fn) {
    const auto& t = engine_.time();
    entries_.push_back({t.unscaled_time + std::max(0.0, delay_s), t.frame_count, next_order_++,
                        std::move(label), std::move(fn)});
}

void CallbackQueue::deliver() {
    const auto& t = engine_.time();
    for (;;) {
        // Callbacks posted while delivering belong to this frame and wait for the next one.
        auto next = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->frame >= t.frame_count || it->due > t.unscaled_time + kEpsilon) continue;
            // Due times within kEpsilon count as equal: 1.0 and 1.0000005 tie, and the lower order
            // number wins.
            if (next == entries_.end() || it->due < next->due - kEpsilon ||
                (std::abs(it->due - next->due) <= kEpsilon && it->order < next->order))
                next = it;
        }
        if (next == entries_.end()) return;
        // Moved out and erased before the call, because fn may post() and so reallocate entries_,
        // which would invalidate the iterator.
        Entry e = std::move(*next);
        entries_.erase(next);
        try {
            e.fn();
        } catch (const std::exception& ex) {
            engine::log_error("platform: callback " + e.label + " failed: " + ex.what());
        }
    }
}

}  // namespace platform
