#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "injection/blooddraw/ClassicTool.h"

namespace Injection_Module {

class GameManagerScript;

// The two labs' syringe: drawn full at the blood source by pulling its plunger, then either three drops
// into the test tubes by taps (blood-group lab) or the blood pushed onto the glass slide (microscope lab).
class InjectionTool : public ClassicTool {
  public:
    engine::Ref<GameManagerScript> _gameManager;
    engine::Ref<engine::GameObject> hint2, hint3, hint4;
    engine::Ref<engine::GameObject> tubehint1, tubehint2, tubehint3;
    bool injectionHandleBool = false;
    bool injectionfillBool = false;
    bool injectionInsertBool = false;
    bool bloodDropBool = false;
    bool toolUseFirst = true;
    engine::Ref<engine::GameObject> injectionHandle;
    engine::Ref<engine::Image> injectionHandleDrag;
    engine::Ref<engine::Image> bloodInTestTube;
    engine::Ref<engine::GameObject> blood;
    engine::Ref<engine::GameObject> bloodInGlass;
    std::vector<engine::Ref<engine::GameObject>> bloodDrop;
    std::vector<engine::Ref<engine::GameObject>> bloodmix;
    bool testTubeExistBool = false;
    engine::Ref<engine::Collider2D> glass;

    InjectionTool();
    void Start() override;
    void canMoveEnable() override;
    void EnableTween();
    void injectionFillingDrag();
    void pointerDownDrop();

    engine::Sequence PopE();
    engine::Sequence hint4delay();
    engine::Sequence fillingDone();
    engine::Sequence MoveBackE();
    engine::Sequence dropAnim(int tube);
    engine::Sequence InsertDone();

    int drops() const { return count; }

    static void register_type();

  protected:
    bool is_target(const engine::Collider2D& other) const override;
    void on_hit(engine::Collider2D& target) override;
    void on_pick_up() override;
    void ready_again() override;

  private:
    void phaseHint(bool atPickUp);
    void armHandle();
    // Where the syringe works at a source or a tube; the tray look comes and goes with the drags.
    engine::Ref<engine::GameObject> workLayer;
    engine::Vector2 lastTouchPosition;
    int count = 0;
    int BloodTubeNo = -1;
    bool isInTesting = false;
};

// The blood-group lab: the patient's group drawn at random, the blood tube and the syringe brought in, the
// rack of three test tubes after the draw, the marks of the group after the third drop, the waiting dial and
// the report naming the group.
class GameManagerScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> bloodTestTube1;
    engine::Ref<engine::GameObject> bloodTestTubes;
    engine::Ref<engine::GameObject> injectionParent;
    engine::Ref<engine::GameObject> movingInjection;
    engine::Ref<engine::GameObject> handhint;
    int totalBloodResult = 0;
    int num1 = -1;
    int num2 = -1;
    std::vector<engine::Ref<engine::GameObject>> bloodShow;
    engine::Ref<engine::Text> bloodText;
    engine::Ref<engine::GameObject> finalPopup;
    engine::Ref<engine::GameObject> hint3;
    engine::Ref<engine::GameObject> Timer;
    engine::Ref<engine::TweenRotation> _needleTweenRotate;
    engine::Ref<engine::GameObject> bubbleParticles;

    // One row of the group table: the marks it shows and its name.
    struct Group {
        int num1, num2;
        const char* text;
    };
    // The row of the two draws (first 1..2, second 0..2); any other pair has none.
    static const Group* group(int first, int second);
    static std::string report(const std::string& group);

    void Start() override;
    void bloodFillingDone();
    void bloodShowInTube(int num);
    void FinalPopupShow();
    engine::Sequence startRoutine();
    engine::Sequence delayFillingRoutine();
    engine::Sequence delayPopup();

    const std::string& bloodType() const { return bloodTypeText; }

    static void register_type();

  private:
    std::string bloodTypeText;
};

}  // namespace Injection_Module
