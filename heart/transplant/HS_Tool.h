#pragma once

#include <optional>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "heart/HeartTool.h"

namespace heart {

class HS_Tools;

// A tray tool of the transplant scene: the heart tray tool made active by the transplant's sequencer. Its
// drags need only its tag (not "Untagged"); a drop glides it home and shows the tray picture 0.21 s later.
// Each variant differs where the transplant's tools do: what a pick-up and a drop show, how it changes its
// pictures, its target and its step.
class HS_Tool : public HeartTool {
  public:
    engine::Ref<HS_Tools> _manager;

    void Awake() override;

    static void register_type();

  protected:
    HS_Tool();

    bool may_follow() const override { return !locked(); }
    bool may_let_go() const override { return !locked(); }
    void on_pick_up() override;

    // The picture shown while the tool is in the hand and at work.
    engine::GameObject& moving() const;
    bool movingFree() const { return !moving().compare_tag("Untagged"); }
    void setMovingTag(const char* tag) { moving().set_tag(tag); }
    void pop(engine::GameObject& target);
    void finishParticles(engine::GameObject& under, const engine::Vector3& at);
    // Back under its slot after the step, the tray picture `pictureAfter` seconds later, then out of sight.
    void comeBackAndLeave(float pictureAfter = 0.25f);

    // The local scale a pick-up sets; none leaves it.
    std::optional<engine::Vector3> pickUpScale = engine::Vector3{1, 1, 1};
};

}  // namespace heart
