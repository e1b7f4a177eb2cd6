#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class DependencyStatus { Available, Unavailable };
const char* to_string(DependencyStatus status);

using ParameterValue = std::variant<std::string, int64_t, double>;
struct Parameter {
    std::string name;
    ParameterValue value;
};

// The analytics service: its dependency check, events, and the push token it receives.
class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void check_and_fix_dependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void log_event(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    void log_event(const std::string& name) { log_event(name, {}); }
    // Push tokens arrive once the dependencies are available.
    virtual int add_token_listener(std::function<void(const std::string& token)> listener) = 0;
    virtual void remove_token_listener(int id) = 0;
};

}  // namespace platform
