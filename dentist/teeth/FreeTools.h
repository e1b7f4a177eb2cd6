#pragma once

#include <string>

#include "dentist/teeth/TeethTools.h"

namespace dentist {

// The suction tube: it sucks the water out of the mouth; the manager lets the water grow back, and until it
// has, the tube's attention loop stays still.
class WaterMouthTool : public FreeTool {
  public:
    engine::Ref<engine::GameObject> mouthWaterGO;
    bool used = false;
    std::string spriteAnim1 = "Gameplay/ToolsMove/13Animation/13-1";
    std::string spriteAnim2 = "Gameplay/ToolsMove/13Animation/13-2";

    WaterMouthTool();
    engine::Sequence Move() override;
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void on_let_go() override;
    void on_target(engine::Collider2D& target) override;
};

// The oxygen cylinder: 7 s of oxygen on the patient's nose.
class CylinderOxygenTool : public FreeTool {
  public:
    engine::Ref<engine::GameObject> oxygenParticles;

    CylinderOxygenTool();
    engine::Sequence Move() override;
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void play_pick_up_sound() override;
    void on_let_go() override;
    void on_target(engine::Collider2D& target) override;
};

}  // namespace dentist
