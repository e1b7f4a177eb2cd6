#pragma once

#include <array>
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/DragTool.h"

namespace Injection_Module {

class GamePlay1Manager;

// Where a tool and its marker go on one patient, in the drag layer's and the marker parent's own units (the
// two are laid out alike), and where its effects are placed.
struct Spot {
    std::optional<engine::Vector2> at;
    // A shrink of the tool and the marker before the move (ignoring the time scale); 0: none.
    float scale = 0;
    float scaleTime = 0;
    // A turn about the screen axis; no time: none.
    float turnZ = 0;
    float turnTime = 0;
    std::optional<engine::Vector3> effect;  // the effect that runs while the tool works
    std::optional<engine::Vector3> finish;  // finishParticles

    static Spot to(float x, float y) {
        Spot s;
        s.at = engine::Vector2{x, y};
        return s;
    }
    static Spot stay() { return {}; }
    Spot shrink(float to, float time) const {
        Spot s = *this;
        s.scale = to;
        s.scaleTime = time;
        return s;
    }
    Spot turn(float z, float time) const {
        Spot s = *this;
        s.turnZ = z;
        s.turnTime = time;
        return s;
    }
    Spot working(float x, float y, float z) const {
        Spot s = *this;
        s.effect = engine::Vector3{x, y, z};
        return s;
    }
    Spot done(float x, float y, float z) const {
        Spot s = *this;
        s.finish = engine::Vector3{x, y, z};
        return s;
    }
};
// Entry 0 is any patient number outside 1 to 5.
using SpotTable = std::array<Spot, 6>;

// The classic flow's drag tool: it lies in its tray and throbs while it may be used, follows the finger,
// does its step the moment it touches its one named target (the release then does nothing), and flies back
// when dropped anywhere else, usable again 0.31 s later. A finished tool goes back to the tray for good and
// hands over by the message "canMoveEnable" to `nextTool`. Each tool of the flow is a named variant that sets
// its hint kind, its spots and its own step.
class ClassicTool : public kit::DragTool {
  public:
    // The tray image that takes the finger; off from a pick-up until the tool is usable again.
    engine::Ref<engine::Image> toolRaycast;
    engine::Ref<engine::GameObject> stationaryGO;
    engine::Ref<engine::GameObject> moveableGO;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> hintBaby;
    engine::Ref<engine::GameObject> nextToolHint;
    engine::Ref<engine::GameObject> finishParticles;
    // The marker at the spot the tool must reach.
    engine::Ref<engine::GameObject> hintObject;
    engine::Ref<GamePlay1Manager> _gameMangaer1;
    bool canMove = true;

    void Start() override;

    virtual void canMoveEnable();
    void ShowHandPicture() override;
    void ShowTrayPicture() override;

    int characterNum() const { return characterNum_; }
    const engine::Vector3& stationartyPos() const { return home; }

    // The fields every variant reads from its scene, under their scene names; a variant registers with
    // .base<ClassicTool>().
    static void register_type();

  protected:
    ClassicTool();

    enum class HintKind { Patient, Single, None };
    HintKind hintKind = HintKind::Patient;
    // canMoveEnable shows the patient hint too.
    bool hintOnEnable = false;
    // The tray place is scene data rather than where the tool lies when it starts.
    bool trayPosFromScene = false;
    // A pick-up puts the tool under the finger before the marker shows.
    bool jumpsToFinger = false;
    // `hintObject` is the marker shown while the tool is dragged; a variant that uses it as a plain hint of
    // its own clears this.
    bool usesMarker = true;
    const SpotTable* spots = nullptr;
    // The effect that runs while the tool works (placed by the spot's `effect`); may be unset.
    engine::Ref<engine::GameObject> workEffect;

    // The tool's own step, after the common part of a hit (no more moving, both colliders off, marker off).
    virtual void on_hit(engine::Collider2D& target) = 0;
    // What ends MoveBack; the check-up tools clear the smile.
    virtual void after_move_back();

    const Spot& spot() const;
    virtual engine::GameObject* patientHint() const;
    void showHint(bool on);
    void placeEffects();
    // Marker on, shrunk and moved to the patient's spot.
    void HintObjectPositionSet();
    // The tool itself shrunk, turned and moved to the patient's spot.
    void positionSet();
    void setRaycast(bool on);
    void throb(bool on);
    // Back under the tray, gliding to its place.
    void homeUnderTray(float time);

    engine::Sequence nextTap();
    engine::Sequence MoveBack();
    // What nextTap brings back after a miss.
    virtual void ready_again();

    bool may_pick_up() const override { return canMove; }
    bool may_follow() const override { return canMove && held(); }
    bool may_let_go() const override { return canMove && held(); }
    void on_pick_up() override;
    void on_let_go() override;
    void on_target(engine::Collider2D& target) override;
    // The throb comes back with nextTap, not at the let-go.
    void set_pulse(bool on) override;
    void picture_back() override {}

  private:
    void place(engine::GameObject& o, bool withScale);
    int characterNum_ = 1;
};

}  // namespace Injection_Module
