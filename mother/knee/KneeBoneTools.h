#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "mother/knee/KneeSpriteSurgery.h"

namespace Mother_Module {

// The design of the knee's sprite tool scripts: each waits for its tool to touch a target of its name, takes
// the tool from the finger there (under the target at `SetPos`, retagged so the let-go no longer sends it
// home, the target's collider and hint off), plays its step and gives control back to the manager.
class KneeToolScript : public engine::Behaviour {
  public:
    engine::Vector3 SetPos;
    engine::Ref<engine::ParticleSystem> sparkle;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void register_type();

  protected:
    KneeToolScript() = default;
    // Whether a target of this name is the script's.
    virtual bool is_target(const std::string& name) const = 0;
    virtual void on_target(engine::GameObject& target) = 0;

    Tool_Drag_Marlix* drag() const { return get_component<Tool_Drag_Marlix>(); }
    static engine::Ref<KneeSurgeryManager_Marlix> manager() { return KneeSurgeryManager_Marlix::mg; }
    // Takes the tool at `target`; `hintChild` < 0: no hint child to switch off.
    void take(engine::GameObject& target, int hintChild);
    // The target's animation, from its start.
    static void animate(engine::GameObject& target);
    // The sprite of the target's first child's first child goes off.
    static void hide_inner_sprite(engine::GameObject& target);
    // The tool's first child drawn on "MidGround" at `order`.
    void working_sprite_at(int order) const;
    void play_sparkle() const;
    // MoveBack by name after 0.5 s, with the sparkle.
    void move_back_soon() const;
    // Free again for a second use: retagged "move" and sent home from its slot.
    void send_home_for_next_use(engine::GameObject* slot);
};

class Marker_Marlix : public KneeToolScript {
  public:
    engine::Sequence back();
    static void register_type();

  protected:
    bool is_target(const std::string& n) const override { return n == "MarkerCollider"; }
    void on_target(engine::GameObject& target) override;
};

class Knife_Marlix : public KneeToolScript {
  public:
    engine::Ref<engine::GameObject> markerImg;

    engine::Sequence back();
    static void register_type();

  protected:
    bool is_target(const std::string& n) const override { return n == "KnifeCollider"; }
    void on_target(engine::GameObject& target) override;
};

// The bone marker: two marks, the second on `secondCollider` once the tool has flown home from the first.
class Marker2_Marlix : public KneeToolScript {
  public:
    engine::Ref<engine::GameObject> secondCollider;

    void Start() override;
    engine::Sequence back();
    static void register_type();

  protected:
    bool is_target(const std::string& n) const override { return n == "MarkerCollider1"; }
    void on_target(engine::GameObject& target) override;

  private:
    engine::Ref<engine::GameObject> parentObj;
    int count = 0;
};

// The bone cutter: two cuts, each leaving its bone cut and its piece loose.
class CutterScript_Marlix : public KneeToolScript {
  public:
    engine::Ref<engine::GameObject> secondCollider;
    engine::Ref<engine::GameObject> bone1;
    engine::Ref<engine::GameObject> bone2;
    engine::Ref<engine::GameObject> bone2CutPiece;
    engine::Ref<engine::GameObject> bone1CutPiece;
    engine::Ref<engine::GameObject> marker1;
    engine::Ref<engine::GameObject> marker2;
    engine::Sprite bone2cut;
    engine::Sprite bone1cut;

    void Start() override;
    engine::Sequence back();
    static void register_type();

  protected:
    bool is_target(const std::string& n) const override { return n == "CutterCollider"; }
    void on_target(engine::GameObject& target) override;

  private:
    engine::Ref<engine::GameObject> parentObj;
    int count = 0;
};

// The design of the two pliers: the held object wiggles loose, flies out, and the manager moves on.
class PlierScript : public KneeToolScript {
  public:
    engine::Ref<engine::ParticleSystem> sparkles;

    engine::Sequence PlierAnim(engine::GameObject* object);
    static void register_type();

  protected:
    PlierScript() = default;
    // The removing sound: on at the start; off once the object is loose (bone) or before it flies out (rod).
    virtual void removing(bool on) const = 0;
    virtual void after_loose() const {}
    virtual void before_out() const {}
    virtual engine::Vector3 loose_at() const = 0;
    virtual float out_x() const = 0;
    virtual float out_wait() const = 0;
    virtual void after_exit(engine::GameObject& /*object*/) {}
};

// The plier takes the old steel rod out.
class Plier_Marlix : public PlierScript {
  public:
    engine::Sprite closeImg;
    engine::Ref<engine::GameObject> steel;

    static void register_type();

  protected:
    bool is_target(const std::string& n) const override { return n == "SteelCollider"; }
    void on_target(engine::GameObject& target) override;
    void removing(bool on) const override;
    void before_out() const override { removing(false); }
    engine::Vector3 loose_at() const override { return {1.79f, 2.66f, 1}; }
    float out_x() const override { return 7; }
    float out_wait() const override { return 0.2f; }
};

// The bone plier takes a cut piece out; the first one opens the way to the second piece.
class piler_Marlix : public PlierScript {
  public:
    bool onSecondCollider = false;
    engine::Ref<engine::GameObject> bone;
    engine::Ref<engine::GameObject> clip2;
    engine::Ref<engine::GameObject> secondcollider;

    static void register_type();

  protected:
    bool is_target(const std::string& n) const override {
        return n == "CircularBoneCollider" || n == "BoneCollider1";
    }
    void on_target(engine::GameObject& target) override;
    void removing(bool on) const override;
    void after_loose() const override { removing(false); }
    engine::Vector3 loose_at() const override { return {1.04f, 1.64f, 1}; }
    float out_x() const override { return 8; }
    float out_wait() const override { return 0.7f; }
    void after_exit(engine::GameObject& object) override;
};

// The round bone piece closes the knee: the clips let go and the cut closes.
class CircularBone_Marlix : public KneeToolScript {
  public:
    engine::Ref<engine::GameObject> knee;
    engine::Ref<engine::GameObject> blood;
    engine::Ref<engine::GameObject> clip1;
    engine::Ref<engine::GameObject> clip2;

    engine::Sequence closeCut();
    static void register_type();

  protected:
    bool is_target(const std::string& n) const override { return n == "SmallBoneCollider"; }
    void on_target(engine::GameObject& target) override;
};

// The two clips hold the cut open; the second one opens the knee.
class ClipScript_Marlix : public KneeToolScript {
  public:
    engine::Ref<engine::GameObject> openKnee;
    engine::Ref<engine::GameObject> clip1;

    engine::Sequence startanim();
    static void register_type();

  protected:
    bool is_target(const std::string& n) const override;
    void on_target(engine::GameObject& target) override;
};

// The cotton wipes the blood in strokes and is given back once it is gone.
class Cotton_Marlix : public KneeToolScript {
  public:
    void Start() override { value = 1; }
    static void register_type();

  protected:
    bool is_target(const std::string& n) const override { return n == "BloodCollider"; }
    void on_target(engine::GameObject& target) override;

  private:
    float value = 1;
};

// The stapler: seven staples, each opening the next target; the eighth contact gives it back.
class Stapler_Marlix : public KneeToolScript {
  public:
    std::vector<engine::Ref<engine::GameObject>> StaplerCollider;
    std::vector<engine::Sprite> NewStitchImg;
    engine::Ref<engine::GameObject> Skin;

    void Start() override;
    engine::Sequence handleAnim();
    void CollidersOn();
    static void register_type();

  protected:
    bool is_target(const std::string& n) const override { return n == "StaplerCollider"; }
    void on_target(engine::GameObject& target) override;

  private:
    int count = 0;
    engine::Ref<engine::GameObject> handle;
    engine::Ref<engine::GameObject> oldParent;
};

// A steel plate laid on its own bone.
class SteelBone : public KneeToolScript {
  public:
    static void register_type();

  protected:
    bool is_target(const std::string& n) const override;
    void on_target(engine::GameObject& target) override;
};

// The bandage ends the level.
class Patti_Marlix : public KneeToolScript {
  public:
    engine::Ref<engine::GameObject> patti;
    engine::Ref<engine::GameObject> pattiTray;
    engine::Ref<engine::GameObject> KneeSurgerySPRITEObject;

    void Start() override;
    engine::Sequence endGame();
    static void register_type();

  protected:
    bool is_target(const std::string& n) const override { return n == "PattiCollider"; }
    void on_target(engine::GameObject& target) override;
};

}  // namespace Mother_Module
