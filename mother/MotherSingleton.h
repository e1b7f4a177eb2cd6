#pragma once

#include "engine/Component.h"
#include "kit/SingletonLookup.h"

namespace Mother_Module {

// The mother module's managers use the same lazy lookup as the app frame's base, each type in a slot of its
// own. `Base` lets a manager that shares a design with other managers (the tray sequencers, the eye blinks)
// keep its own slot while deriving from that design.
template <class T, class Base = engine::Behaviour>
class Singleton : public Base {
  public:
    static engine::Ref<T> Instance() { return kit::lookup_instance(instance); }

  private:
    inline static engine::Ref<T> instance;
};

}  // namespace Mother_Module
