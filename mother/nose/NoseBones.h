#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/RunState.h"
#include "mother/frame/CountedStep.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The opener: picked with no gate from where it lies; all its pictures stop catching the finger in the hand.
class openerDrag : public ToolDrag {
  public:
    using ToolDrag::endDrag;
    std::vector<engine::Ref<engine::Image>> images;

    openerDrag();
    void ShowHandPicture() override;
    engine::Sequence reset() override;

    static void register_type();

  private:
    void set_images_raycast(bool on);
};

// The cut: the opener sets in, its arms spread while the wound widens in eight steps, and the bloody bones'
// holder slides in. The opener stays in the wound until the drill's last step takes it out.
class openerCollision : public DropTarget {
  public:
    engine::Ref<engine::GameObject> leftTong;
    engine::Ref<engine::GameObject> rightTong;
    engine::Ref<engine::GameObject> bottomBlood;
    engine::Ref<engine::GameObject> bloodyboneHolder;
    engine::Ref<engine::GameObject> bandageParent;
    engine::Ref<engine::Image> cutImage;
    engine::Ref<engine::RectTransform> noseWound;

    openerCollision();
    void openWound();
    engine::Sequence spreadTongs();
    engine::Sequence OPEN();

    // How much one step widens (the opener) or narrows (the drill) the wound.
    static constexpr float kWoundStep = 33;

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;
};

// A bloody bone: drawn outside the wound's mask while in the hand, back inside it on the way home.
class bloodyBoneDragNoseSurgery : public ToolDrag {
  public:
    engine::Ref<engine::GameObject> maskParent;
    engine::Ref<engine::GameObject> outerParent;

    bloodyBoneDragNoseSurgery();

    static void register_type();

  protected:
    void on_pick_up() override;
    void glide_home() override;
};

class whiteboneDragNoseSurgery : public ToolDrag {
  public:
    // This bone's place in the nose, local to the bone bed.
    engine::Vector3 bonePosition;

    whiteboneDragNoseSurgery();

    static void register_type();
};

// The dish: takes the four bloody bones on one spot at half size, then slides out and the white bones slide
// in.
class bloodybonesCollisionNoseSurgery : public DropTarget {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        CountedStep collisionCount{4};
    };
    inline static CountedStep& collisionCount = kit::RunState::of<RunValues>().collisionCount;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> whitebonesHolder;
    std::vector<int> MyShortLevelsToChangeEnvoiremnt;

    bloodybonesCollisionNoseSurgery() { toolTag = "boneRed"; }
    void Start() override;
    void TakeIn();
    engine::Sequence takeaway();

    static void register_type();

  protected:
    void contact(engine::Collider2D& other) override;
};

// The bone bed: each white bone goes to its own place; the fourth sends the tray away and brings the panel's
// next tool with the opener left in the wound.
class whiteboneCollisionNoseSurgery : public DropTarget {
  public:
    engine::Ref<engine::GameObject> boneWhiteTray;
    engine::Ref<engine::GameObject> whiteBoneHint;

    whiteboneCollisionNoseSurgery() { toolTag = "whiteBone"; }
    void Start() override { collisionCount.reset(); }
    engine::Sequence finish();

    static void register_type();

  protected:
    void contact(engine::Collider2D& other) override;

  private:
    CountedStep collisionCount{4};
};

// The wound picture widens (or narrows) by `by`, its height kept.
void widen(engine::RectTransform* wound, float by);

}  // namespace Mother_Module
