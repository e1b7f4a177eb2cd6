#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foot/SoundController_Foot.h"
#include "foot/frame/SurgeryFrame.h"
#include "kit/DragTool.h"

namespace FootSurgery_Module {

class LastPopup;

// What every foot surgery tool shares. The tool is an image in the tray with a trigger box; it follows the
// finger 100 units in front of the camera (no offset), slides back to its slot `home` (local to its parent)
// in 0.25 s when let go, and a tool tagged "NotMove" stays where it is. A contact with one of its targets
// runs its step; after its last target it locks, goes back to its slot and hands over to `nextTool` through
// the tray; the last tool of a surgery ends it instead.
//
// The picture in the hand: `sprites` [0] in the hand and [1] in the tray on the tool's own image (resized to
// the sprite's size with `nativeSize`), and/or the kit's `trayPicture` switched off and `handPicture` shown.
// A contact that moves the tool takes it from the finger (detach), so the release after it restores nothing.
class FootTool : public kit::DragTool {
  public:
    engine::Ref<GameManager> gameManager;
    engine::Ref<ToolControllerScript> toolController;
    engine::Ref<HintController> hintController;
    // Target markers shown while the tool is in the hand: one image, an array, or both.
    engine::Ref<engine::Image> hint;
    std::vector<engine::Ref<engine::Image>> hints;
    std::vector<engine::Sprite> sprites;
    bool nativeSize = false;
    // Where the current drag began, unless the scene gives it (`itemPosFromScene`); tools that return there
    // instead of to `home` set `returnToItemPos`.
    engine::Vector3 ItemPos;
    bool itemPosFromScene = false;
    bool returnToItemPos = false;
    // A cap shown only while it is off the tool; its position and rotation tweens take it off played forward.
    engine::Ref<engine::GameObject> cap;

    void BeginDrag() override;
    void EndDrag() override;
    void ShowHandPicture() override;
    void ShowTrayPicture() override;
    // Hands over to `nextTool`, the tray coming back with it.
    void HandOver() override;
    // The same, the tray staying out.
    void HandOverTrayStays();
    // One toggle of the cap: off (shown, its tweens forward a frame later) or back on (tweens in reverse,
    // hidden 0.2 s later).
    engine::Sequence CapAnimation();
    bool isCapRemoved() const { return capRemoved_; }

    static void register_type();

  protected:
    explicit FootTool(const engine::Vector3& finalPos);

    bool may_pick_up() const override { return !held() && !locked(); }
    void show_hint() override;
    void hide_hint() override;
    void glide_home() override;

    enum class Emotion { Happy, Sad, None };

    engine::Image& image() const;
    // The own image takes sprites[index], when there is one.
    void show_sprite(size_t index);
    static void set_picture(engine::Image& image, const engine::Sprite& sprite, bool native);
    // Takes the tool from the finger: the coming release neither moves nor restores it.
    void detach() { forget_hold(); }
    void unlock();
    // "Untagged" after `seconds`, and the own box collider back on with `colliderOn`.
    engine::Sequence unlockAfter(float seconds, bool colliderOn);
    void setOwnCollider(bool on);
    void slideTo(const engine::Vector3& local, float time = 0.25f);
    void slideHome() { slideTo(home); }
    // Under `parent` at `local` (no slide).
    void placeUnder(engine::GameObject& parent, const engine::Vector3& local);
    // Back under `parent`, world place kept, at scale 1.
    void backUnder(engine::GameObject& parent);
    // One of the bank's sounds; without a bank it is skipped.
    static void play(void (SoundController_Foot::*sound)());
    // The finish sparkle at `at` and a reaction voice.
    void finishAt(engine::GameObject& at, Emotion emotion);
    void react(Emotion emotion);
    // The last step of a tool with a successor: locked, at its slot, and after `wait` the hand-over.
    engine::Sequence finishAndHandOver(float wait);
    // Locked, the tray look back, home, and after `wait` the hand-over.
    engine::Sequence parkAndHandOver(float wait);
    // The finish sparkle moves under the tool's grandparent, where it stays drawn when the tool goes.
    void sparkleUnderGrandparent();
    // The surgery end: the popup and the done key "Surgery" + number.
    static void endSurgery(LastPopup& popup, int doneKey);
    // The tool's own rotation tween: tilted forward, upright in reverse.
    void tilt(bool down);
    void toggleCap() { start_sequence("CapAnimation"); }
    // Child `index` of `o`, or null.
    static engine::GameObject* child(engine::GameObject& o, int index);
    // The image of child `index` of `o` drawn or not; nothing when there is none.
    static void showChildImage(engine::GameObject& o, int index, bool on);
    // The drawn alpha of `image` to `alpha` over `seconds` of game time (at once for 0).
    static void fade(engine::Image& image, float alpha, float seconds) {
        image.cross_fade_alpha(alpha, seconds, false);
    }

  private:
    bool capRemoved_ = false;
};

// Hold per frame: while the tool touches a target it works on it a little every frame, by `step` of the
// worked image's alpha (made white), until the alpha reaches `doneAt`. Progress stays on the image when the
// contact ends; a later contact continues from there.
class HoldTool : public FootTool {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Update() override;

  protected:
    HoldTool(const engine::Vector3& finalPos, float step, float doneAt);

    // The image worked on: by default the touched target's.
    virtual engine::Image* worked() const;
    virtual void on_touch(engine::Collider2D& /*target*/) {}
    virtual void on_leave() {}
    virtual void on_frame() {}
    virtual void on_idle() {}
    // The worked image has reached `doneAt`; a tool that goes on to other targets must stop working.
    virtual void on_done() = 0;
    // The contact's end as the tool sees it: no more work, the target forgotten, then on_leave.
    void stopWork();

    bool touching = false;
    engine::Ref<engine::Collider2D> current;
    float step;
    float doneAt;
};

// Rub per contact: every new contact with a target is one rub, `step` on the rubbed image's alpha (made
// white); the target is clean at `doneAt`. The tool finishes after `number` clean targets. A picture on the
// tool (`dirtyPicture`) loses `dirtyStep` of its alpha with each rub.
class RubTool : public FootTool {
  public:
    engine::Ref<engine::Image> dirtyPicture;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    RubTool(const engine::Vector3& finalPos, float step, float doneAt, int number, float dirtyStep = 0);

    virtual engine::Image* rubbed(engine::Collider2D& target) const;
    virtual void on_rub(engine::Collider2D& /*target*/) {}
    virtual void on_clean(engine::Collider2D& target) = 0;
    virtual void on_all_clean() = 0;

    int cleaned = 0;
    float step;
    float doneAt;
    int number;
    float dirtyStep;
};

// Carry to a dish: a contact with a target takes it into the tool's tips (one at a time); the dish takes it
// and clears `picked`. The tool never locks itself; the dish parks it and hands over.
class CarryTool : public FootTool {
  public:
    bool picked = false;

    void ShowTrayPicture() override;

  protected:
    explicit CarryTool(const engine::Vector3& finalPos);
    // `object` under `holder` as child `index`, at `local`.
    static void take(engine::GameObject& object, engine::GameObject& holder, int index,
                     const engine::Vector3& local);
};

// A dish the carried objects are laid on.
class Dish : public engine::Behaviour {
  protected:
    // `object` under the dish at `local` and `scale`, its collider off.
    void lay(engine::GameObject& object, const engine::Vector3& local, const engine::Vector3& scale);
};

// Attach and tap: the contact puts the tool on its target, locked, and taps on it do the work once they
// are open; `hintToClick` asks for them.
class TapTool : public FootTool {
  public:
    engine::Ref<engine::Image> hintToClick;

    // A tap on the tool; ignored while the taps are closed.
    void OnClick();

  protected:
    explicit TapTool(const engine::Vector3& finalPos);
    virtual void on_tap() = 0;
    engine::Sequence openTapsAfter(float seconds);

    bool tapsOpen = false;
};

// Attach and animate: the contact takes the tool from the finger, locks it and puts it on the target, where
// its step animates it; then it comes back to its slot and unlocks, or finishes after `number` targets.
class AttachTool : public FootTool {
  public:
    // Targets done; the scene leaves it 0.
    int count = 0;

  protected:
    AttachTool(const engine::Vector3& finalPos, int number);
    // Detached, locked, under `parent` at `local`.
    void attachTo(engine::GameObject& parent, const engine::Vector3& local);
    bool lastTarget() const { return count >= number; }

    int number;
};

}  // namespace FootSurgery_Module
