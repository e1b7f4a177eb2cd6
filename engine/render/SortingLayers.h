#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The sorting layers, drawn in list order (later layers on top). "Default" always exists; the list comes from
// assets/sorting_layers.json (["Background", "Default", "Foreground"]) when present, or from set().
class SortingLayers {
  public:
    static const std::vector<std::string>& names();
    // Replaces the list for this run; "Default" is added first when missing.
    static void set(std::vector<std::string> names);
    // Draw rank of a layer; an unknown name ranks as "Default".
    static int value(std::string_view name);
};

}  // namespace engine
