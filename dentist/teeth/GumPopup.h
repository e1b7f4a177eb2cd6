#pragma once

#include <string>
#include <vector>

#include "dentist/teeth/ChainTools.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"

namespace dentist {

// The scanner of the first teeth level: dragged onto the mouth, it goes home, shows the scan for a while and
// then opens the gum-injury popup. In any other level it closes the popup at once and goes away.
class FirstTool : public DentistChainTool {
  public:
    engine::Ref<engine::GameObject> firstToolImage;

    FirstTool();
    void Start() override;
    void CanIntract() override;
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& target) override;
};

// The popup's scraper: three green spots, one at a time; after the third it leaves and switches on the next
// two tools.
class GreenDirtTool : public DentistChainTool {
  public:
    engine::Ref<engine::GameObject> nextTool1;
    engine::Ref<engine::GameObject> nextTool2;

    GreenDirtTool();
    void Start() override { CanIntract(); }
    engine::Sequence ScratchE();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void play_pick_up_sound() override;
    void on_target(engine::Collider2D& spot) override;
};

// The gel tube: it fills the wound once, leaves and switches on the needle. Its hint shows from the first
// drag step on, not at the touch.
class GumFillingTool : public DentistChainTool {
  public:
    engine::Ref<engine::Image> imgGel;
    engine::Ref<engine::GameObject> finishParticle;

    GumFillingTool();
    void Start() override { CanIntract(); }
    void CanIntract() override;
    void Drag() override;
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void show_hint() override {}
    void on_target(engine::Collider2D& gel) override;
};

// The needle: six stitches, each on the point the last one showed, with a pause between; the sixth closes the
// popup. Between stitches it stays where it is.
class SewTool : public DentistChainTool {
  public:
    using DentistChainTool::ObjectPointerDown;
    engine::Ref<engine::Image> imgCut;
    std::vector<std::string> cutSprite;
    std::vector<engine::Ref<engine::GameObject>> cutColliders;
    int stitchCount = 0;
    engine::Ref<engine::GameObject> finishParticle;

    SewTool();
    void CanIntract() override;
    engine::Sequence CanMoveE();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& point) override;

  private:
    void show_point(int index);
};

}  // namespace dentist
