#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/Collider2D.h"
#include "levelgames/injection/ToolFrame.h"

namespace Injection {

class Tool;

// What every injection tool's mechanism shares: it starts its work when its object is first switched on,
// hears contacts only from targets carrying its tag, and reports once to its tool when the step is done.
class Mechanism : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _Tool;
    AssigneTag::Tags _mytag = AssigneTag::Tags::None;

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The nearest tool on the tool object or its parents, else on this object or its parents.
    Tool* tool() const;
    static void register_type();

  protected:
    Mechanism() = default;
    virtual void on_first_activation() {}
    virtual void on_contact(engine::Collider2D& /*target*/) {}

    // The step is done: the tool hears it when there is one.
    void complete();
    void face(const std::string& state);
    void normal_face();
    // The level camera to the tool's focus point, or back home.
    void zoom_to_tool();
    void camera_home();

  private:
    bool activated_ = false;
};

}  // namespace Injection
