#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/DragTool.h"
#include "kit/RunState.h"

namespace Mother_Module {

// The knee's bone surgery, built from sprites in the world: the manager shows the tools of its list one at a
// time in a holder that slides in, and makes the shown tool pulse until it is picked.
class KneeSurgeryManager_Marlix : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<KneeSurgeryManager_Marlix> mg;
    };
    inline static engine::Ref<KneeSurgeryManager_Marlix>& mg = kit::RunState::of<RunValues>().mg;
    int counter = -1;
    std::vector<engine::Ref<engine::GameObject>> tools;
    engine::Ref<engine::GameObject> toolParent;

    void Start() override;
    void NextTool();
    void SetTool();
    void trayBack();
    void ToolExit();
    void ToolOff();
    void startAnim();
    void StopAnim();
    void PlayScalingPingPongStart();
    engine::Sequence PlayScalingPingPong(engine::GameObject* target);
    void GamePlayEnd();

    engine::GameObject* current() const;

    static void register_type();

  private:
    void slide_holder(float x, float time);
    float x_ = 1, y_ = 1, x1_ = 1.1f, y1_ = 1.1f;
};

// A sprite tool: the finger presses, drags and lets go of its collider directly. It may be picked only while
// the manager offers it (tag "move") and not while it flies home; in the hand it shows its working picture
// (its first child) turned to `rotate_value`. A tool script that takes it retags it "Untagged", so the
// let-go no longer sends it home.
class Tool_Drag_Marlix : public kit::DragTool {
  public:
    std::vector<engine::Ref<engine::GameObject>> hints;
    float rotate_value = 0;
    float rotate_back_value = 0;

    Tool_Drag_Marlix();
    void Start() override;
    void ShowHandPicture() override;
    void ShowTrayPicture() override;
    // A finished tool back to its slot; the manager moves on a second later.
    void MoveBack();
    void EnddragOff();

    engine::GameObject* moving_tool() const { return MovingTool.get(); }
    bool flying_home() const { return endDrag_; }

    static void register_type();

  protected:
    bool may_pick_up() const override;
    bool may_follow() const override;
    bool may_let_go() const override;
    void play_pick_up_sound() override;
    void on_pick_up() override;
    void on_let_go() override;
    void picture_back() override;
    void glide_home() override;

  private:
    void set_hints(bool on);
    void turn(float z, float time);
    engine::SpriteRenderer* moving_sprite() const;

    bool endDrag_ = false;
    engine::Ref<engine::GameObject> OldParent;
    engine::Ref<engine::GameObject> MovingTool;
    engine::Ref<engine::SpriteRenderer> ToolIcon;
    int order_ = 0;
};

// Puts a sprite object at a corner or edge of the screen (viewport point at depth 10).
class MySetAnchor_Marlix : public engine::Behaviour {
  public:
    enum class MyAnchorPoint {
        Center,
        LeftBottom,
        RightBottom,
        TopLeft,
        TopRight,
        CenterBottom,
        CenterTop,
        CenterLeft,
        CenterRight
    };
    MyAnchorPoint _MyAnchorPoint = MyAnchorPoint::Center;

    void OnEnable() override { SetAnchorMethod(); }
    void Start() override { SetAnchorMethod(); }
    void Update() override;
    void SetAnchorMethod();

    static void register_type();
};

// Scales a sprite so that it spans the camera's visible width.
class ScaleWidthToScreenWidth_Marlix : public engine::Behaviour {
  public:
    void Start() override { Resize(); }
    void Update() override;
    void Resize();

    static void register_type();
};

}  // namespace Mother_Module
