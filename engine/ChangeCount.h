#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// A count, over every engine, of the changes of some kind of setting. Whoever keeps what it worked out from
// many objects keeps the count it worked from as well: while the count is the same, none of them changed, and
// nothing need be read again. It starts above zero, so that a cache not yet made never matches.
class ChangeCount {
  public:
    void bump() { count_.fetch_add(1, std::memory_order_relaxed); }
    uint64_t now() const { return count_.load(std::memory_order_relaxed); }

  private:
    std::atomic<uint64_t> count_{1};
};

}  // namespace engine
