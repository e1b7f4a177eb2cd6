#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class ValueSource { Static, Default, Remote };
const char* to_string(ValueSource source);

// A remote-configuration value: text, read in the type the caller asks for.
class ConfigValue {
  public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    // "true", "1", "yes", "y", "on" (any case) are true; anything else is false.
    bool as_bool() const;
    // A whole number; a real number is cut to its whole part; anything else is 0.
    int64_t as_long() const;
    // A number; anything else is 0.
    double as_double() const;
    const std::string& as_string() const { return text_; }
    ValueSource source() const { return source_; }

  private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

}  // namespace platform
