#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "eye/frame/EyeLevelManager.h"
#include "kit/HoppingLetters.h"

namespace eye {

class BoardAbcParent;

// Eye levels 4 to 6 in one scene: the number chart, the letter chart and the wires, chosen by the level
// number. A number it has no test for plays the number chart and opens no level.
class GamePlay3Manager : public EyeLevelManager {
  public:
    engine::Ref<engine::GameObject> parentNumber;
    engine::Ref<engine::GameObject> parentAbc;
    engine::Ref<engine::GameObject> parentWireJoin;
    engine::Ref<engine::GameObject> board123GO;
    std::vector<engine::Ref<engine::GameObject>> buttons123;
    std::vector<engine::Ref<engine::GameObject>> buttonsAbc;

    std::string strOfCorrectNumberBtn;
    std::vector<int> randomList;
    int numberCount = 0;
    std::string strOfCorrectAbcBtn;
    std::vector<std::string> randomListAbc;
    std::string strTargetAbc;

    static const LevelEnd kLevelEnd;

    GamePlay3Manager() : EyeLevelManager(kLevelEnd) {}
    void Start() override;
    void Update() override;

    void FinishGamePlay3();
    void OpenWirePanel();
    void ShowNummberGame();
    void RefreshNumberList();
    void RefreshAbcList();
    void NewNumberTargetAssign();
    void NumberButtonImageUpdate();
    void AssignCorretNumberButton();
    void NextNumberTarget();
    void NewAbcTargetAssign();
    void AbcButtonImageUpdate();
    void AssignCorretAbcButton();

    engine::Sequence SwitchToAbcPanelE();
    engine::Sequence SwitchToWirePanelE();
    engine::Sequence PopNumberAnimE();

    bool finished() const { return finished_; }

    static void register_type();

  private:
    engine::Ref<engine::Image> imgOfBoard;
    bool finished_ = false;
};

// An answer button of a chart: tapped, it pops and its picture is judged against the chart's target.
class ChartButton : public engine::Behaviour {
  public:
    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<GamePlay3Manager> _gamePlay3Manager;
    engine::Ref<engine::Image> image;
    std::string strOfBtnSpriteName;

    void Start() override;
    void ButtonClicked();

    // The button shows the target: a button without a picture, or a chart without a target, never does.
    bool shows(const std::string& target) const;

    static void register_type();

  protected:
    // `judgedAfterPop`: the number chart judges once the pop is over, the letter chart at the tap.
    explicit ChartButton(bool judgedAfterPop) : judgedAfterPop_(judgedAfterPop) {}
    virtual const std::string& target() const = 0;
    virtual void correct() = 0;
    virtual void wrong() {}

  private:
    engine::Sequence pop();
    void judge();
    bool judgedAfterPop_;
    bool hadSprite_ = false;
};

class NumberButton : public ChartButton {
  public:
    NumberButton() : ChartButton(true) {}

    static void register_type();

  protected:
    const std::string& target() const override;
    void correct() override;
    void wrong() override;
};

class AbcButton : public ChartButton {
  public:
    engine::Ref<engine::GameObject> boardAbcGO;
    engine::Ref<BoardAbcParent> _boardAbcParent;

    AbcButton() : ChartButton(false) {}
    void Start() override;

    static void register_type();

  protected:
    const std::string& target() const override;
    void correct() override;
};

// The letter chart: one of three charts with a pointer stick on the letter to name.
class BoardAbcParent : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> boardGO;
    engine::Ref<engine::GameObject> stickGO;
    std::vector<std::string> abcListOfImage1;
    std::vector<std::string> abcListOfImage2;
    std::vector<std::string> abcListOfImage3;
    std::vector<engine::Vector3> stickPosForImage1;
    std::vector<engine::Vector3> stickPosForImage2;
    std::vector<engine::Vector3> stickPosForImage3;
    int randomImageSelector = 0;
    int abcCount = 0;
    std::string strOfCurrentAbcTargetToAssign;
    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<GamePlay3Manager> _gamePlay3Manager;

    void Start() override;
    void Update() override;
    void AbcTargetSet();

    static void register_type();

  private:
    engine::Ref<engine::Image> imgOfBoardGO;
};

// The letters a chart's picture shows, for placeholder art that draws none: of this object's children, the
// one named as the chart's sprite is shown and the others hidden.
class ChartPicture : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> chart;

    void LateUpdate() override;

    static void register_type();

  private:
    std::string shown_;
};

// A row of letters that hop one after another every 2.2 s, with a sound.
class LettersAnimation_Eye : public kit::HoppingLetters {
  public:
    static void register_type();
};

}  // namespace eye
