#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "heart/HeartTool.h"

namespace heart {

class VALVE_Tools;

// An aorta-valve tool: the heart tray tool (the tray is its parent) that reacts only when it carries its
// own name and touches its target by name. The first accepted pick-up lets it follow the finger for good;
// a pick-up shows the valve hint, a drop hides it with the hand and glides the tool home in 0.25 s, its
// pictures back 0.26 s later. The variants differ where their steps do.
class VALVE_Tool : public HeartTool {
  public:
    engine::Ref<VALVE_Tools> _manager;
    bool canMove = false;

    void Awake() override;
    void ShowHandPicture() override;
    void ShowTrayPicture() override;

    static void register_type();

  protected:
    // `movingPicture`: the first child is the picture shown in the hand (spray, scissor, patch).
    VALVE_Tool(const char* ownName, const char* target, bool movingPicture);

    bool may_follow() const override { return canMove && !locked(); }
    bool may_let_go() const override { return !locked(); }
    bool is_target(const engine::Collider2D& other) const override;
    void show_hint() override;
    void hide_hint() override;
    void on_pick_up() override;

    // Untagged, under `target` keeping its place, its own box collider off.
    void settleOn(engine::GameObject& target);
    // Back under the tray, gliding to `returnPosition` in `time`.
    void backToTray(float time);
    engine::Image& ownImage() const;

  private:
    std::string ownName_;
    bool movingPicture_;
};

class VALVE_Spray : public VALVE_Tool {
  public:
    engine::Sprite movingSpraySprite_1;
    engine::Sprite movingSpraySprite_2;
    engine::Ref<engine::GameObject> spray_Collider;

    VALVE_Spray() : VALVE_Tool("bottomSpray", "damagedValve", true) {}
    engine::Sequence SprayAnimation();
    engine::Sequence SprayBack();
    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;

  private:
    void puff(bool sound);
};

class VALVE_Clip : public VALVE_Tool {
  public:
    std::vector<engine::Ref<engine::GameObject>> attachedClips;
    bool isFirstTime = false;

    VALVE_Clip() : VALVE_Tool("bottomClip", "damagedValve", false) {}
    engine::Sequence EnableClip();
    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;
};

class VALVE_Scissor : public VALVE_Tool {
  public:
    bool isFirstTime = false;
    engine::Ref<engine::GameObject> scissor_Collider;

    VALVE_Scissor() : VALVE_Tool("bottomScissor", "damagedValve", true) {}
    engine::Sequence ScissorAnimation(int num);
    engine::Sequence MoveBackScissorTemp(int num);
    engine::Sequence MoveBackScissor();
    void ChangeImages(int num);
    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;

  private:
    engine::Sequence moveBack(int num);
    void swingBlades(bool on);
};

class VALVE_Tweezer : public VALVE_Tool {
  public:
    engine::Sprite tweezerSprite;
    engine::Ref<engine::GameObject> sideTray;
    engine::Ref<engine::GameObject> emptyValve;

    VALVE_Tweezer() : VALVE_Tool("bottomTweezer", "tweezerCollider", false) {}
    void BeginDrag() override;
    void EndDrag() override;
    engine::Sequence MoveOutTray();
    static void register_type();

  protected:
    bool is_target(const engine::Collider2D& other) const override;
    void on_target(engine::Collider2D& other) override;
};

class VALVE_Patti : public VALVE_Tool {
  public:
    engine::Ref<engine::GameObject> emptyValve;
    std::vector<engine::Ref<engine::GameObject>> attachedClips;

    VALVE_Patti() : VALVE_Tool("bottomNewPipe", "damagedValve", true) {}
    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;
};

class VALVE_Stitch : public VALVE_Tool {
  public:
    std::vector<engine::Ref<engine::GameObject>> stitchHints;
    int sewCount = 0;

    VALVE_Stitch() : VALVE_Tool("needle", "", false) {}
    void EndDrag() override;
    engine::Sequence SewAnimation(engine::GameObject* stitch);
    engine::Sequence NeedleMoveBack();
    static void register_type();

  protected:
    bool is_target(const engine::Collider2D& other) const override;
    void on_target(engine::Collider2D& other) override;
    void show_hint() override;
    void hide_hint() override;
    void set_pulse(bool on) override;
    void ShowTrayPicture() override {}
};

class VALVE_Dropper : public VALVE_Tool {
  public:
    engine::Sprite dropperTrayImg_Sprite1;
    engine::Sprite dropperTrayImg_Sprite2;
    bool isReady = false;
    bool isPressed = false;

    VALVE_Dropper();
    void PointerDown(engine::GameObject* image);
    engine::Sequence HideDrop(engine::GameObject* image);
    engine::Sequence DropprMoveBack();
    void ShowTrayPicture() override;
    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;
    void on_pick_up() override;
    void set_pulse(bool on) override;
};

// The valve popup's free objects: dragged around at any time (unless tagged "Untagged"), they glide back
// when let go and take no part in the steps.
class VALVE_TouchTools : public kit::DragTool {
  public:
    engine::Ref<engine::GameObject> GameManager;

    void Awake() override;
    static void register_type();

  protected:
    // `twoPictures`: the first child's image is shown in the hand.
    explicit VALVE_TouchTools(bool twoPictures);
    bool may_follow() const override { return !locked(); }
    bool may_let_go() const override { return !locked(); }

  private:
    bool twoPictures_;
};

class VALVE_TouchTools1 : public VALVE_TouchTools {
  public:
    VALVE_TouchTools1() : VALVE_TouchTools(false) {}
    static void register_type();
};

class VALVE_TouchTools2 : public VALVE_TouchTools {
  public:
    VALVE_TouchTools2() : VALVE_TouchTools(true) {}
    void ShowHandPicture() override;
    void ShowTrayPicture() override;
    static void register_type();

  private:
    void showHand(bool on);
};

}  // namespace heart
