#pragma once

namespace Mother_Module {

// A step that needs several contacts (two bandage halves, seven screws, thirteen staples): counts them and
// says "done" exactly once, at the contact that reaches the goal, however the contacts and the steps' waits
// overlap.
class CountedStep {
  public:
    explicit CountedStep(int goal) : goal_(goal) {}

    // Counts one contact; true once, when the count reaches the goal.
    bool add() {
        count_one();
        return reached();
    }
    // Counts one contact; a later reached() hands over (for steps that look after a wait).
    void count_one() { ++count_; }
    // True once the goal is reached, the first time it is asked.
    bool reached() {
        if (done_ || count_ < goal_) return false;
        done_ = true;
        return true;
    }
    int count() const { return count_; }
    int goal() const { return goal_; }
    void reset() {
        count_ = 0;
        done_ = false;
    }

  private:
    int goal_;
    int count_ = 0;
    bool done_ = false;
};

}  // namespace Mother_Module
