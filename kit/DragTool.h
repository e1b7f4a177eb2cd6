#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "kit/Turn.h"

namespace kit {

// A tool the child drags from its tray place onto the patient: picked up on touch, it hangs under the finger;
// let go, it glides back home and shows its tray picture again. Each hospital's tool family derives from it
// and fills in the hooks (hints, sounds, what a contact with the target does, the hand-over).
//
// The pointer reaches it in either of the game's two ways:
// - a UI tool: the event trigger on its own object sends begin-drag, drag and end-drag to BeginDrag, Drag and
//   EndDrag; the tool binds the three itself when the scene binds nothing on that trigger (a scene that binds
//   anything there binds all it needs: a family's own names, another object, a tap); it follows the world
//   point under the pointer `followDepth` in front of the camera;
// - a world tool (`mouseEvents`): the mouse down, drag and up of its own collider do the same, and it follows
//   at its own depth.
class DragTool : public engine::Behaviour, public Turn {
  public:
    // The tray place, local to the parent the tool has when it is let go.
    engine::Vector3 home;
    // The glide home; 0 puts the tool back at once.
    float returnTime = 0.25f;
    engine::EaseType returnEase = engine::kDefaultEase;
    // The tray picture comes back this long after the let-go (by a delayed call, so it also comes back on a
    // tool that is switched off meanwhile); 0: at once.
    float pictureBackDelay = 0;
    // The picture lying in the tray (off while the tool is in the hand) and the one shown in the hand. Either
    // may be unset; a family whose pictures are sprites or objects overrides the two picture steps.
    engine::Ref<engine::Image> trayPicture;
    engine::Ref<engine::GameObject> handPicture;
    // The attention pulse that runs while the tool waits in the tray; off in the hand.
    engine::Ref<engine::TweenScale> pulse;
    // A collider that only touches targets while the tool is in the hand.
    engine::Ref<engine::Collider2D> handCollider;
    // Where the tool hangs from the finger, in screen pixels.
    engine::Vector2 followOffset;
    float followDepth = 10;
    bool mouseEvents = false;
    // A tool that wears this tag stays where it is.
    std::string lockedTag = "NotMove";
    // The contact that counts: an object of this name or of this tag (an empty one matches nothing).
    std::string targetName;
    std::string targetTag;
    // Picked up, the tool moves under the drag layer (to be drawn above the patient); let go, under the tray
    // parent. Unset: it keeps its parent.
    engine::Ref<engine::GameObject> dragLayer;
    engine::Ref<engine::GameObject> trayParent;
    // The default hand-over sends this message to the next tool's components.
    engine::Ref<engine::GameObject> nextTool;
    std::string handOverMessage;

    virtual void BeginDrag();
    virtual void Drag();
    virtual void EndDrag();
    virtual void ShowHandPicture();
    virtual void ShowTrayPicture();
    // The step is done: the next tool's turn.
    virtual void HandOver();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Puts an object where a UI tool hangs from the finger: the world point under the pointer moved by
    // `offset` screen pixels, `depth` in front of the main camera.
    static void hang_under_finger(engine::Transform& object, const engine::Vector2& offset, float depth);

    // Picked up and not let go since.
    bool held() const { return held_; }
    bool locked() const;
    // Its calls wait while it is in the hand (it passes over everything) or may not be picked up.
    bool acts_now(std::string_view method, const engine::GameObject* argument) const override;

    static void register_type();

  protected:
    DragTool() = default;

    void before_awake() override;

    // The gates of the three pointer steps.
    virtual bool may_pick_up() const { return !locked(); }
    virtual bool may_follow() const { return held_ && !locked(); }
    virtual bool may_let_go() const { return held_ && !locked(); }

    // Hooks, in the order the steps call them; none does anything here.
    virtual void play_pick_up_sound() {}
    virtual void show_hint() {}
    virtual void on_pick_up() {}
    virtual void play_drop_sound() {}
    virtual void hide_hint() {}
    virtual void on_let_go() {}
    virtual bool is_target(const engine::Collider2D& other) const;
    virtual void on_target(engine::Collider2D& /*target*/) {}

    virtual void set_pulse(bool on);
    virtual void glide_home();
    // The let-go's way back to the tray picture: after `pictureBackDelay` (or at once). A family whose
    // pictures come back by a timed step of its own overrides it.
    virtual void picture_back();

    // The pointer steps themselves, past their gates.
    void pick_up();
    void follow_pointer();
    void let_go();
    // For families whose every release ends the hold, also a release that did not let go.
    void forget_hold() { held_ = false; }
    // Wears the locked tag: the tool no longer drags.
    void lock();
    // Under `parent`, keeping its place on the screen.
    void move_under(engine::GameObject& parent);

  private:
    bool held_ = false;
};

}  // namespace kit
