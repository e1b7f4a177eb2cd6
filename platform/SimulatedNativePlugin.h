/*
 * Keeps the class and method names of the calls made, so that they can be read back through
 * calls().
 */
#pragma once

#include "platform/NativePlugin.h"

namespace platform {

class SimulatedNativePlugin : public NativePlugin {
  public:
    void call_static(const std::string& class_name, const std::string& method) override;
    const std::vector<std::pair<std::string, std::string>>& calls() const override { return calls_; }

  private:
    std::vector<std::pair<std::string, std::string>> calls_;
};

}  // namespace platform
