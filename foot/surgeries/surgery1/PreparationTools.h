#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "foot/frame/FootTool.h"

namespace FootSurgery_Module {

// The ice pack cools the swollen toe while it lies on it; the bar panel slides in meanwhile and fills.
class IceToolScript : public HoldTool {
  public:
    engine::Ref<engine::Image> swelling;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::GameObject> iceBar;
    engine::Ref<engine::Image> fadeImage;
    std::vector<engine::Ref<engine::Image>> medicine;

    IceToolScript();
    void Start() override;
    engine::Sequence Finish();

    static void register_type();

  protected:
    engine::Image* worked() const override;
    void on_touch(engine::Collider2D& target) override;
    void on_leave() override;
    void on_frame() override;
    void on_done() override;

  private:
    void barTween(bool in);
    bool finishing = false;
};

// The spray puffs each of the three smells away from its own place beside it.
class SprayScript : public FootTool {
  public:
    engine::Ref<engine::Image> fadeImage;
    engine::Ref<engine::Image> blackBg;
    engine::Ref<engine::ParticleSystem> sprayParticle;
    std::vector<engine::Vector3> sprayPositions;
    // Smells left.
    int count = 3;

    SprayScript();
    void Start() override;
    engine::Sequence SprayOn(engine::Ref<engine::Collider2D> smell);
    engine::Sequence Puff();

    static void register_type();

  protected:
    bool is_target(const engine::Collider2D& other) const override;
    void on_target(engine::Collider2D& smell) override;
};

// The shower washes the two mud patches while it plays on them.
class ShowerScript : public HoldTool {
  public:
    engine::Ref<engine::ParticleSystem> spray;
    // Patches cleared.
    int count = 0;

    ShowerScript();
    void Start() override;
    engine::Sequence PatchDone();
    engine::Sequence Finish();

    static void register_type();

  protected:
    void on_touch(engine::Collider2D& target) override;
    void on_leave() override;
    void on_frame() override;
    void on_idle() override;
    void on_done() override;
    void on_let_go() override { touching = false; }

  private:
    bool finishing = false;
};

// The cotton rubs the two wounds clean, one rub per new touch; it shows it has been used.
class CottonScript : public RubTool {
  public:
    bool isWoundClean = false;

    CottonScript();
    void ShowTrayPicture() override;
    engine::Sequence Finish();

    static void register_type();

  protected:
    void on_rub(engine::Collider2D&) override { isWoundClean = true; }
    void on_clean(engine::Collider2D& wound) override;
    void on_all_clean() override;
};

}  // namespace FootSurgery_Module
