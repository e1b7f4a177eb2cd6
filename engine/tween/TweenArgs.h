#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tween/TweenValue.h"

namespace engine {

// The parameter table of a library tween ("position", "time", "easetype", "oncomplete", ...). Keys ignore
// letter case, as the library's do.
class TweenArgs {
  public:
    TweenArgs() = default;
    TweenArgs(std::initializer_list<std::pair<std::string_view, TweenValue>> items);

    TweenArgs& set(std::string_view key, TweenValue value);
    // Null when absent.
    const TweenValue* get(std::string_view key) const;

    bool operator==(const TweenArgs& o) const { return items_ == o.items_; }

  private:
    std::map<std::string, TweenValue, std::less<>> items_;
};

}  // namespace engine
