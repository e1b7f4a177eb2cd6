/*
 * Plays one of three eye tests in a shared scene, picked by the level number: a number chart, a
 * letter chart or a wire-joining panel. The manager holds the current target as a sprite name and
 * deals pictures to the answer buttons; a tapped button compares its own picture's name with that
 * target. A right number goes straight to the manager for the next turn, while a right letter goes
 * to the board, which draws the next letter and hands it to the manager. Both charts end in
 * FinishGamePlay3, which saves at once and shows the popup later.
 */
#include "eye/vision/VisionLevel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/render/Sprites.h"
#include "engine/tween/iTween.h"
#include "eye/frame/Constants_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "services/GameplayAds.h"

namespace eye {

// The scene's own levels are 4 to 6. Ending level 4 writes the unlock of level 5, while a number
// outside the range, such as 2 or 9, unlocks nothing.
const LevelEnd GamePlay3Manager::kLevelEnd{
    .firstLevel = 4,
    .lastLevel = 6,
    .popupUnlocks = false,
    .skill = LevelEnd::Skill::DrawnEachFill,
    .skillStepWait = 0.001f,
    .dedicationStepWait = 0.001f,
    .doneCelebrates = false,
    .doneJumpsAhead = false,
    .done = {false, 0.5f, 1, 2},
    .home = {false, 0.5f, 2, 1},
};

namespace {

// Accepts null, so the pop animation can run with a board or button missing.
void scale_local(engine::GameObject* go, float to, float time) {
    if (go)
        engine::iTween::scale_to(*go,
                                 {{"scale", engine::Vector3{to, to, to}}, {"time", time}, {"islocal", true}});
}

// An empty sprite is assigned like any other and blanks the button; a missing object or Image is
// skipped.
void set_sprite(const engine::Ref<engine::GameObject>& go, const engine::Sprite& sprite) {
    if (!go) return;
    if (auto* image = go->get_component<engine::Image>()) image->sprite = sprite;
}

// The picture of a letter; no letter names no picture.
engine::Sprite letter_sprite(const std::string& letter) {
    return letter.empty() ? engine::Sprite() : engine::Sprites::load("Gameplay-3/ABC/" + letter);
}

engine::Sprite number_sprite(int n) {
    return engine::Sprites::load("Gameplay-3/123/" + std::to_string(n));
}

// Draws without replacement, so values taken in a row from a pool without duplicates all differ.
// The pool must not be empty. The position reported is the index before the erase.
template <class T>
T take_at_random(std::vector<T>& pool, int* position = nullptr) {
    int at = engine::Random::range(0, static_cast<int>(pool.size()));
    if (position) *position = at;
    T value = pool[at];
    pool.erase(pool.begin() + at);
    return value;
}

}  // namespace

void GamePlay3Manager::Start() {
    GameplayAds::show_banner();
    findBankAndFade();
    // Has to come before the switch: the number chart deals its first turn inside Start and writes
    // the board picture through imgOfBoard.
    if (board123GO) imgOfBoard = board123GO->get_component<engine::Image>();
    switch (Constants_Eye::GP_NO) {
        case 5:
            start_sequence(SwitchToAbcPanelE());
            break;
        case 6:
            start_sequence(SwitchToWirePanelE());
            break;
        default:
            // Level 4, or a number with no test of its own (the diagnosis's go-on keeps level 2): the number
            // chart, so the scene still ends; the unlock rule opens nothing for it.
            if (Constants_Eye::GP_NO != 4)
                engine::log_info("GamePlay3Manager: no test for level " +
                                 std::to_string(Constants_Eye::GP_NO) + ", playing the numbers");
            ShowNummberGame();
            break;
    }
}

// A skips to a new number turn without counting an answer. S deals the letter buttons again for
// the same target, because the board chooses the letter, not this class.
void GamePlay3Manager::Update() {
    if (engine::Input::get_key_down(engine::Key::A)) NewNumberTargetAssign();
    if (engine::Input::get_key_down(engine::Key::S)) NewAbcTargetAssign();
}

void GamePlay3Manager::FinishGamePlay3() {
    // A further correct answer after the end changes nothing.
    if (finished_) return;
    finished_ = true;
    disarmBackKey();
    // The result is stored now, 1.5 s ahead of the popup, so it doesn't depend on the popup being
    // reached.
    saveLevelEnd();
    invoke("ShowLevelCompletePopup", 1.5f);
}

void GamePlay3Manager::OpenWirePanel() {
    start_sequence(SwitchToWirePanelE());
}

// The pools must be filled before the first turn is dealt, since the target and the other answers
// are drawn from them.
void GamePlay3Manager::ShowNummberGame() {
    if (parentNumber) parentNumber->set_active(true);
    RefreshNumberList();
    RefreshAbcList();
    NewNumberTargetAssign();
}

engine::Sequence GamePlay3Manager::SwitchToAbcPanelE() {
    RefreshAbcList();
    // The board sets its first letter only after its panel is on, so strTargetAbc is still empty
    // here. The deal leaves one button without a picture until then: the panel opens at 0.4 s and
    // the first target follows 0.76 s later.
    NewAbcTargetAssign();
    co_await engine::Wait{0.4f};
    if (parentNumber) parentNumber->set_active(false);
    if (parentAbc) parentAbc->set_active(true);
    sound(_soundController, &SoundController_Eye::PLAY_PopupSound);
}

engine::Sequence GamePlay3Manager::SwitchToWirePanelE() {
    co_await engine::Wait{0.3f};
    if (parentAbc) parentAbc->set_active(false);
    if (parentWireJoin) parentWireJoin->set_active(true);
}

// Appends without clearing, so the list should be empty beforehand. Left-over numbers would be in
// it twice, and two buttons could then show the same one.
void GamePlay3Manager::RefreshNumberList() {
    for (int n = 1; n <= 10; ++n)
        randomList.push_back(n);
}

void GamePlay3Manager::RefreshAbcList() {
    for (char c = 'A'; c <= 'Z'; ++c)
        randomListAbc.push_back(std::string(1, c));
}

// The target and the pictures change within this call; the animation only runs alongside and
// nothing here waits for it. Taking the target out of the pool first keeps it from being drawn
// again as a wrong answer.
void GamePlay3Manager::NewNumberTargetAssign() {
    start_sequence(PopNumberAnimE());
    if (randomList.empty()) RefreshNumberList();
    int position = 0;
    int target = take_at_random(randomList, &position);
    engine::log_info("randomGet" + std::to_string(position) + "Target" + std::to_string(target));
    strOfCorrectNumberBtn = std::to_string(target);
    if (imgOfBoard)
        imgOfBoard->sprite = engine::Sprites::load("Gameplay-3/123/Board-" + strOfCorrectNumberBtn);
    NumberButtonImageUpdate();
    AssignCorretNumberButton();
}

// Gives every button a wrong answer, one of which is then overwritten with the right one. With
// target 7, nine numbers remain; the buttons may get 2, 9 and 4, and place 1 then turns them into
// 2, 7, 4.
void GamePlay3Manager::NumberButtonImageUpdate() {
    engine::log_info("Count: " + std::to_string(randomList.size()));
    for (auto& button : buttons123)
        if (!randomList.empty()) set_sprite(button, number_sprite(take_at_random(randomList)));
    // Six numbers are left after a normal deal. Clearing them before the refill gives the next
    // turn each of 1 to 10 exactly once.
    randomList.clear();
    RefreshNumberList();
}

// Must run after NumberButtonImageUpdate, which would otherwise paint over the right answer. The
// place drawn is 0, 1 or 2.
void GamePlay3Manager::AssignCorretNumberButton() {
    int at = engine::Random::range(0, 3);
    engine::log_info("Random Position: " + std::to_string(at));
    if (at < static_cast<int>(buttons123.size()))
        set_sprite(buttons123[at], engine::Sprites::load("Gameplay-3/123/" + strOfCorrectNumberBtn));
}

void GamePlay3Manager::NextNumberTarget() {
    // Ten right answers raise the count from 0 to 10 and deal a new turn each; the eleventh finds
    // 10 and ends the test. The count then stays at 10, so later calls come here too and only
    // repeat the sound.
    if (numberCount > 9) {
        FinishGamePlay3();
        sound(_soundController, &SoundController_Eye::PLAY_WeldoneSound);
        return;
    }
    ++numberCount;
    NewNumberTargetAssign();
}

// Works on strTargetAbc, which the caller sets beforehand. The letter leaves the pool so no other
// button can show it; an empty target isn't found, and all 26 letters stay.
void GamePlay3Manager::NewAbcTargetAssign() {
    auto first = std::find(randomListAbc.begin(), randomListAbc.end(), strTargetAbc);
    if (first != randomListAbc.end()) randomListAbc.erase(first);
    strOfCorrectAbcBtn = strTargetAbc;
    AbcButtonImageUpdate();
    AssignCorretAbcButton();
}

void GamePlay3Manager::AbcButtonImageUpdate() {
    engine::log_info("Count: " + std::to_string(randomListAbc.size()));
    for (auto& button : buttonsAbc)
        if (!randomListAbc.empty()) set_sprite(button, letter_sprite(take_at_random(randomListAbc)));
    randomListAbc.clear();
    RefreshAbcList();
}

// Overwrites one dealt letter with the target, so it has to follow AbcButtonImageUpdate. An empty
// target blanks that button.
void GamePlay3Manager::AssignCorretAbcButton() {
    int at = engine::Random::range(0, 3);
    engine::log_info("Random Position: " + std::to_string(at));
    if (at < static_cast<int>(buttonsAbc.size()))
        set_sprite(buttonsAbc[at], letter_sprite(strOfCorrectAbcBtn));
}

// Shrinks the board and the buttons one after another, then brings back the board at 1.8 s and the
// buttons from 2.2 s, 0.3 s each, ending at about 3.1 s.
engine::Sequence GamePlay3Manager::PopNumberAnimE() {
    auto button = [this](size_t i) { return i < buttons123.size() ? buttons123[i].get() : nullptr; };
    engine::GameObject* board = board123GO.get();
    scale_local(board, 0, 0.3f);
    scale_local(button(0), 0, 0.15f);
    co_await engine::Wait{0.15f};
    scale_local(button(1), 0, 0.15f);
    co_await engine::Wait{0.15f};
    scale_local(button(2), 0, 0.15f);
    // The third button needs 0.15 s of this to finish shrinking; the rest is a pause with the
    // chart hidden.
    co_await engine::Wait{0.5f};
    co_await engine::Wait{1};
    sound(_soundController, &SoundController_Eye::PLAY_PopupSound);
    scale_local(board, 1.3f, 0.1f);
    co_await engine::Wait{0.1f};
    scale_local(board, 1, 0.05f);
    co_await engine::Wait{0.3f};
    for (size_t i = 0; i < 3; ++i) {
        scale_local(button(i), 1.3f, 0.15f);
        co_await engine::Wait{0.15f};
        scale_local(button(i), 1, 0.15f);
        sound(_soundController, &SoundController_Eye::PLAY_TweezerSound);
        co_await engine::Wait{0.15f};
    }
}

// Scene data refers to components and fields by these strings, so a renamed string must be changed
// there as well.
void GamePlay3Manager::register_type() {
    using M = GamePlay3Manager;
    engine::Registry::instance()
        .add<M>("GamePlay3Manager")
        .base<EyeLevelManager>()
        .field("parentNumber", &M::parentNumber)
        .field("parentAbc", &M::parentAbc)
        .field("parentWireJoin", &M::parentWireJoin)
        .field("board123GO", &M::board123GO)
        .field("buttons123", &M::buttons123)
        .field("buttonsAbc", &M::buttonsAbc)
        .method("FinishGamePlay3", &M::FinishGamePlay3)
        .method("OpenWirePanel", &M::OpenWirePanel)
        .method("ShowNummberGame", &M::ShowNummberGame)
        .method("RefreshNumberList", &M::RefreshNumberList)
        .method("RefreshAbcList", &M::RefreshAbcList)
        .method("NewNumberTargetAssign", &M::NewNumberTargetAssign)
        .method("NextNumberTarget", &M::NextNumberTarget)
        .method("NewAbcTargetAssign", &M::NewAbcTargetAssign)
        .sequence("SwitchToAbcPanelE", &M::SwitchToAbcPanelE)
        .sequence("SwitchToWirePanelE", &M::SwitchToWirePanelE)
        .sequence("PopNumberAnimE", &M::PopNumberAnimE);
}

// ---- answer buttons

void ChartButton::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    _gamePlay3Manager = engine::find_object_of_type<GamePlay3Manager>();
    image = get_component<engine::Image>();
}

// A button without a picture is never right, even while the target is empty too; comparing the
// names alone would call those two equal.
bool ChartButton::shows(const std::string& target) const {
    return hadSprite_ && !strOfBtnSpriteName.empty() && strOfBtnSpriteName == target;
}

// The picture's name is taken at the tap, but with judgedAfterPop_ set it is compared 0.6 s later
// with the target of that moment. Otherwise the answer is judged before this call returns.
void ChartButton::ButtonClicked() {
    start_sequence(pop());
    hadSprite_ = image && !image->sprite.empty();
    strOfBtnSpriteName = hadSprite_ ? image->sprite.name() : "";
    if (!judgedAfterPop_) judge();
}

engine::Sequence ChartButton::pop() {
    engine::iTween::scale_to(
        game_object(), {{"scale", engine::Vector3{1.3f, 1.3f, 1.3f}}, {"time", 0.3f}, {"islocal", true}});
    co_await engine::Wait{0.3f};
    engine::iTween::scale_to(game_object(),
                             {{"scale", engine::Vector3{1, 1, 1}}, {"time", 0.3f}, {"islocal", true}});
    // ButtonClicked has already judged the answer in this case; going on would count it twice.
    if (!judgedAfterPop_) co_return;
    co_await engine::Wait{0.3f};
    judge();
}

void ChartButton::judge() {
    if (shows(target())) {
        engine::log_info("Correct Button Pressed " + strOfBtnSpriteName);
        correct();
    } else {
        engine::log_info("Wrong Tap " + strOfBtnSpriteName);
        wrong();
    }
}

void ChartButton::register_type() {
    engine::Registry::instance()
        .add<ChartButton>("eye.ChartButton")
        .method("ButtonClicked", &ChartButton::ButtonClicked);
}

// Returned by reference, so the empty fallback is static and outlives the call.
const std::string& NumberButton::target() const {
    static const std::string none;
    return _gamePlay3Manager ? _gamePlay3Manager->strOfCorrectNumberBtn : none;
}

void NumberButton::correct() {
    // Needs no null check: without a manager the target is empty, and shows() rejects empty names,
    // so judge() can't get here.
    _gamePlay3Manager->NextNumberTarget();
    sound(_soundController, &SoundController_Eye::PLAY_DoneEffectSound);
}

void NumberButton::wrong() {
    sound(_soundController, &SoundController_Eye::PLAY_PopoutSound);
}

void NumberButton::register_type() {
    engine::Registry::instance().add<NumberButton>("NumberButton").base<ChartButton>();
}

void AbcButton::Start() {
    // The base looks up the manager, the sounds and the image that judging relies on, so it must
    // still be called.
    ChartButton::Start();
    if (boardAbcGO) _boardAbcParent = boardAbcGO->get_component<BoardAbcParent>();
}

const std::string& AbcButton::target() const {
    static const std::string none;
    return _gamePlay3Manager ? _gamePlay3Manager->strOfCorrectAbcBtn : none;
}

void AbcButton::correct() {
    // The board moves on and deals the next letter right away, which also replaces this button's
    // picture.
    if (_boardAbcParent) _boardAbcParent->AbcTargetSet();
}

void AbcButton::register_type() {
    engine::Registry::instance()
        .add<AbcButton>("AbcButton")
        .base<ChartButton>()
        .field("boardAbcGO", &AbcButton::boardAbcGO);
}

// ---- the letter chart

void BoardAbcParent::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    _gamePlay3Manager = engine::find_object_of_type<GamePlay3Manager>();
    if (boardGO) imgOfBoardGO = boardGO->get_component<engine::Image>();
    // One draw fixes the chart picture, its letter list and its stick positions for the whole
    // test. The selector runs from 0 to 2 while the pictures are numbered 1 to 3.
    randomImageSelector = engine::Random::range(0, 3);
    if (imgOfBoardGO)
        imgOfBoardGO->sprite =
            engine::Sprites::load("Gameplay-3/ABC/" + std::to_string(randomImageSelector + 1));
    // Each list follows the order of the stick positions for its picture, so the two must be
    // edited together. Repeated letters are separate places on the chart, and are drawn more often
    // for it.
    abcListOfImage1 = {"A", "B", "D", "U", "V", "B", "A", "B", "C", "Z", "M",
                       "B", "V", "Z", "U", "A", "B", "C", "Z", "D", "W"};
    abcListOfImage2 = {"Z", "V", "U", "L", "Q", "B", "B", "A", "Z", "C", "B", "V", "M", "A", "U"};
    abcListOfImage3 = {"X", "S", "K", "R", "Y", "Z", "C", "B", "V", "A", "V", "B", "A", "Z"};
    invoke("AbcTargetSet", 0.76f);
}

void BoardAbcParent::Update() {
    if (engine::Input::get_key_down(engine::Key::Q)) AbcTargetSet();
}

void BoardAbcParent::AbcTargetSet() {
    // abcCount counts targets shown, not answers. Start's delayed call shows the first, nine right
    // answers bring it to 10, and the tenth right answer ends the test.
    if (abcCount > 9) {
        if (_gamePlay3Manager) _gamePlay3Manager->FinishGamePlay3();
        sound(_soundController, &SoundController_Eye::PLAY_GoodJobWithChimeAndApplaudSound);
        return;
    }
    sound(_soundController, &SoundController_Eye::PLAY_PopupSound);
    ++abcCount;
    const std::vector<std::string>* letters[] = {&abcListOfImage1, &abcListOfImage2, &abcListOfImage3};
    const std::vector<engine::Vector3>* sticks[] = {&stickPosForImage1, &stickPosForImage2,
                                                    &stickPosForImage3};
    const auto& chart = *letters[randomImageSelector];
    int index = engine::Random::range(0, static_cast<int>(chart.size()));
    engine::log_info("Random index: " + std::to_string(index));
    strOfCurrentAbcTargetToAssign = chart[index];
    engine::log_info("Value at index: " + strOfCurrentAbcTargetToAssign);
    if (_gamePlay3Manager) {
        // Set before the deal, which copies it as the right answer and takes it out of the pool.
        _gamePlay3Manager->strTargetAbc = strOfCurrentAbcTargetToAssign;
        _gamePlay3Manager->NewAbcTargetAssign();
    }
    const auto& places = *sticks[randomImageSelector];
    // Index 5 on the first chart is its second B, so the stick moves to stickPosForImage1[5].
    // Without a position for the index the stick stays where it is, though the target has changed.
    if (stickGO && index < static_cast<int>(places.size()))
        engine::iTween::move_to(*stickGO, {{"position", places[index]}, {"time", 1.0f}, {"islocal", true}});
}

void BoardAbcParent::register_type() {
    using B = BoardAbcParent;
    engine::Registry::instance()
        .add<B>("BoardAbcParent")
        .field("boardGO", &B::boardGO)
        .field("stickGO", &B::stickGO)
        .field("stickPosForImage1", &B::stickPosForImage1)
        .field("stickPosForImage2", &B::stickPosForImage2)
        .field("stickPosForImage3", &B::stickPosForImage3)
        .method("AbcTargetSet", &B::AbcTargetSet);
}

// Turns on the child named like the chart's sprite and turns off the others; with no sprite the
// name is empty. Children are touched only when the name changes, and running in LateUpdate lets
// it see a sprite set during this frame's Update.
void ChartPicture::LateUpdate() {
    std::string name = chart && !chart->sprite.empty() ? chart->sprite.name() : "";
    if (name == shown_) return;
    shown_ = name;
    for (engine::Transform* child : transform().children())
        child->game_object().set_active(child->game_object().name() == name);
}

void ChartPicture::register_type() {
    engine::Registry::instance().add<ChartPicture>("eye.ChartPicture").field("chart", &ChartPicture::chart);
}

// ---- the hopping letters

void LettersAnimation_Eye::register_type() {
    engine::Registry::instance()
        .add<LettersAnimation_Eye>("LettersAnimation_Eye")
        .base<kit::HoppingLetters>();
}

}  // namespace eye
