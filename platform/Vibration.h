/*
 * Separates callers that vibrate or read a count from the implementation.
 */
#pragma once

namespace platform {

class Vibration {
  public:
    virtual ~Vibration() = default;
    virtual void vibrate() = 0;
    virtual int vibrations() const = 0;
};

}  // namespace platform
