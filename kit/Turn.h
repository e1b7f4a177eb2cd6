#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace kit {

// Whether a pointer call bound in scene data would act now. A component whose calls act only at their turn (a
// tool that waits for the step before it, a gesture whose flag is not set yet) says so, and a look at the
// screen leaves out what is not the child's at that moment. `argument` is the call's object, if it has one.
class Turn {
  public:
    virtual bool acts_now(std::string_view method, const engine::GameObject* argument) const = 0;

  protected:
    ~Turn() = default;
};

}  // namespace kit
