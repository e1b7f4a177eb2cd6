#pragma once

#include <functional>

namespace kit {

// What one scene hands the next during a run and nothing saves: the path step, the "next" flag, the chosen
// patient, a step's count, a kept object. A class lists its values with their launch values in a nested
// `RunValues` struct; its statics are references into the run's one copy of it, so their names stay. A new
// launch (or a test's fresh game) puts every class's values back at once.
class RunState {
  public:
    // The run's one copy of a class's values, at their launch values until the game changes them.
    template <class Area>
    static Area& of() {
        static Area& area = hold<Area>();
        return area;
    }
    // Every copy back to its launch values; the engine's own reset of a run calls it.
    static void reset();

  private:
    template <class Area>
    static Area& hold() {
        static Area area;
        add([] { area = Area{}; });
        return area;
    }
    static void add(std::function<void()> reset);
};

}  // namespace kit
