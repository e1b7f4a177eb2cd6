#pragma once

#include "engine/Component.h"
#include "kit/SingletonLookup.h"

namespace kit {

// Base of a scene component reached through a static accessor; every T has its own slot.
template <class T>
class Singleton : public engine::Behaviour {
  public:
    static engine::Ref<T> Instance() { return kit::lookup_instance(instance); }

  private:
    inline static engine::Ref<T> instance;
};

}  // namespace kit
