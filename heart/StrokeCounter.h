#pragma once

// Counts the finger's strokes along one way of the screen's y (marker and scalpel: down; the repair
// syringe: up). A stroke counts when the pointer has gone past the height remembered last.
namespace heart {

class StrokeCounter {
  public:
    enum class Way { Down, Up };
    // `rememberEveryCall`: every call moves the remembered height (marker, scalpel); otherwise only a stroke
    // that counts does (repair syringe).
    StrokeCounter(Way way, bool rememberEveryCall) : way_(way), rememberEveryCall_(rememberEveryCall) {}

    // A fresh starting height (the pointer went down).
    void begin(float y) { last_ = y; }
    // True when this height counts as a stroke.
    bool stroke(float y) {
        bool counts = way_ == Way::Down ? y < last_ : y > last_;
        if (counts || rememberEveryCall_) last_ = y;
        return counts;
    }
    float last() const { return last_; }

  private:
    Way way_;
    bool rememberEveryCall_;
    float last_ = 0;
};

}  // namespace heart
