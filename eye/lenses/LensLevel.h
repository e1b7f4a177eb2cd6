#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "eye/frame/EyeLevelManager.h"
#include "kit/DragTool.h"

namespace eye {

// Eye levels 7 and 8 in one scene: trial lenses fitted to two lens slots (the second right lens ends the
// level), or glasses chosen from a tray and a done button. A number with no game of its own plays the lenses
// and opens no level.
class GamePlay4Manager : public EyeLevelManager {
  public:
    engine::Ref<engine::GameObject> lenseGO1;
    engine::Ref<engine::GameObject> lenseGO2;
    engine::Ref<engine::GameObject> lenseGO3;
    engine::Ref<engine::GameObject> glassesGO1;
    engine::Ref<engine::GameObject> glassesGO2;
    engine::Ref<engine::GameObject> glassesGO3;
    engine::Ref<engine::GameObject> lensHappyExpression;
    engine::Ref<engine::GameObject> lensNormalExpression;
    engine::Ref<engine::GameObject> lensPainExpression;
    int correctLensCount = 0;

    static const LevelEnd kLevelEnd;

    GamePlay4Manager() : EyeLevelManager(kLevelEnd) {}
    void Start() override;
    void Update() override;

    void ActivateLenseGamePlay();
    void ActivateGlassGamePlay();
    void DisableAll();
    void LensHappyExpression();
    void LensNormalExpression();
    void LensPainExpression();
    void SwitchToGlassesGamePlay();
    void GlassesDoneButton();
    void DoneHomeButton();

    static void register_type();

  private:
    void showFace(const engine::Ref<engine::GameObject>& face);
};

// A lens slot of the trial frame: it shows every lens that touches it, and only its own drawn number (1 to
// 8) clears the chart behind it and counts; after that it takes no more lenses.
class Lense : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> testImageGO;
    engine::Ref<engine::GameObject> rightWrongGO;
    engine::Ref<engine::Image> imgOfTestImage;
    engine::Ref<engine::Image> imgOfrightWrong;
    engine::Ref<engine::Image> imgOfLense;
    std::string strOfLenseLocation = "Gameplay-4/LensesGame/Lenses/lense-";
    std::string strOfFullLenseLocation;
    engine::Sprite spriteOfLense;
    engine::Sprite spriteOfCorrectTestImage;
    engine::Sprite spriteOfCorrectTick;
    int randomLense = 1;
    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<GamePlay4Manager> _gamePlay4Manager;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void CheckCorrectImage();
    engine::Sequence WrongLens();
    engine::Sequence CorrectLens();

    bool closed() const;

    static void register_type();

  private:
    engine::Sequence turn();
};

// A trial lens in the tray, named by its number: dragged onto a slot it snaps back to the tray at once.
class TrayLensesTool : public kit::DragTool {
  public:
    engine::Ref<engine::GameObject> moveableParent;
    engine::Ref<engine::GameObject> stationaryParent;
    std::string movableSpriteString;
    std::string stationarySpriteString;
    engine::Sprite spriteOfMovableGlass;
    engine::Sprite spriteOfStationaryGlass;
    bool canMove = true;
    engine::Vector2 moveRectSize{140, 140};
    engine::Vector2 stationaryRectSize{176, 156};
    engine::Ref<SoundController_Eye> _soundController;

    TrayLensesTool();
    void Start() override;
    void ObjectPointerDown() {}
    void ObjectPointerUp() {}
    void ObjectBeginDrag() { BeginDrag(); }
    void ObjectDrag() { Drag(); }
    void ObjectEndDrag() { EndDrag(); }
    void MoveBack();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void ShowHandPicture() override;
    void ShowTrayPicture() override;

    static void register_type();

  protected:
    bool may_pick_up() const override { return canMove; }
    bool may_follow() const override { return canMove; }
    bool may_let_go() const override { return canMove; }
    void on_pick_up() override;

  private:
    engine::Ref<engine::Image> image;
};

// The lens tray's three pages.
class TrayLensesPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> innerPanel;
    int count = 1;

    void RightBtn();
    void LeftBtn();

    static void register_type();

  private:
    void moveTo(float x);
};

// A glasses item: pressed, it puts its glasses on the patient (free) or asks for a video (locked).
class TrayGlassesTool : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> glassGO;
    engine::Ref<engine::Image> imgOfGlass;
    std::string movableSpriteString;
    engine::Sprite spriteOfMovableGlass;
    engine::Ref<engine::GameObject> videoIcon;
    std::string itemPref;
    bool itemPrefBool = false;
    engine::Ref<SoundController_Eye> _soundController;

    void Start() override;
    void ObjectPointerDown();
    void ObjectPointerUp();
    void ObjectBeginDrag() {}
    void ObjectDrag() {}
    void ObjectEndDrag() {}
    void UnlockGlasses();
    void RewardedVideoComplete();

    static void register_type();

  private:
    void hideGlasses();
};

}  // namespace eye
