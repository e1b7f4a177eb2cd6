#pragma once

#include <typeinfo>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "kit/SingletonLookup.h"

namespace FootSurgery_Module {

// The foot module's base: the slot is public and every access without an object says so.
template <class T>
class Singleton : public engine::Behaviour {
  public:
    inline static engine::Ref<T> instance;

    static engine::Ref<T> Instance() {
        kit::lookup_instance(instance);
        if (!instance) {
            const engine::ClassInfo* info = engine::Registry::instance().find(std::type_index(typeid(T)));
            std::string type_name = info ? info->name : typeid(T).name();
            engine::log_error("An instance of " + type_name + " is needed in the scene, but there is none.");
        }
        return instance;
    }
};

}  // namespace FootSurgery_Module
