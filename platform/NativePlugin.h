#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Static calls into native classes of the device (the "QualityControl" plug-in).
class NativePlugin {
  public:
    virtual ~NativePlugin() = default;
    virtual void call_static(const std::string& class_name, const std::string& method) = 0;
    virtual const std::vector<std::pair<std::string, std::string>>& calls() const = 0;
};

}  // namespace platform
