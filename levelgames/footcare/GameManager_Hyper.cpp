/*
 * Runs a foot-care level as a list of tool steps. Awake chooses the level, StartLevel opens the
 * first step behind a fade, and each report from a MoveMe drag starts HandOver, which moves on to
 * the next step or ends the level. The position in the list is currentGameplayIndex, and the tool
 * table turns each step into its object, region and foot side. Tools work only between OpenCanWork
 * and the start of the next hand-over. Screen parts belong to UIController_Hyper, and most uses of
 * it are skipped when it is absent.
 */
#include "levelgames/footcare/GameManager_Hyper.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "kit/MyUtils.h"
#include "kit/SetActive.h"
#include "levelgames/GameManager_BodyParts.h"
#include "levelgames/Keys.h"
#include "levelgames/LevelGamesServices.h"
#include "levelgames/footcare/MoveMe.h"
#include "levelgames/footcare/SmallComponents.h"
#include "levelgames/footcare/UIController_Hyper.h"

namespace levelgames {

using ToolName = Tool_Hyper::ToolName;
using FootSide = Tool_Hyper::FootSide;

namespace {

// The hub writes the chosen level under this key, and LevelCompleted writes the next one.
const char* const kLevelKey = levelgames::keys::FootCareLevel;
const char* const kEvent = "LevelProgression_HyperCasualFoot";

// Tweens a uniform local scale; an unset object is ignored.
void scale_to(const engine::Ref<engine::GameObject>& go, float s, float time, const char* ease,
              float delay = 0) {
    if (!go) return;
    engine::iTween::scale_to(*go, {{"scale", engine::Vector3{s, s, s}},
                                   {"time", time},
                                   {"delay", delay},
                                   {"easetype", std::string(ease)},
                                   {"islocal", true}});
}

using kit::set_active;

}  // namespace

// The enum value is the index, so the table must be kept in ToolName order: Scrubber is 3 and has
// to be tools[3]. The pointer leads into the vector and holds only while the table is not resized.
Tool_Hyper* GameManager_Hyper::tool(ToolName name) {
    int i = static_cast<int>(name);
    if (i < 0 || i >= static_cast<int>(tools.size())) {
        engine::log_error("GameManager_Hyper: the tool table has no entry " + std::to_string(i));
        return nullptr;
    }
    return &tools[i];
}

void GameManager_Hyper::Awake() {
    instance = engine::Ref<GameManager_Hyper>(this);
    currentLevelIndex = kit::MyUtils::GetInt(kLevelKey, 0);
    // The upper bound of the integer range is exclusive, as the pool pick in
    // GenerateRandomGameplay also relies on. The draw gives 3 to 7, which is why at least 8 levels
    // are needed; with fewer, the stored index is used.
    if (GameManager_BodyParts::_fromnotification && static_cast<int>(levels.size()) > 7) {
        int k = engine::Random::range(3, 8);
        currentLevel = levels[k];
        engine::log_info("random : " + std::to_string(k));
    } else if (currentLevelIndex >= 0 && currentLevelIndex < static_cast<int>(levels.size())) {
        currentLevel = levels[currentLevelIndex];
    } else {
        // Taken once the authored levels are used up: with 10 levels, a stored index of 10 lands
        // here.
        GenerateRandomGameplay();
    }
    levelEnded = false;
}

void GameManager_Hyper::Start() {
    levelgames::show_banner();
    if (engine::Ref<UIController_Hyper> ui = UIController_Hyper::instance) {
        set_active(ui->fakeFoot, true);
        set_active(ui->patientDetailsPanel, true);
    }
}

void GameManager_Hyper::OnEnable() {
    // The callback holds a Ref, so a report that arrives after this object is gone does nothing.
    engine::Ref<GameManager_Hyper> self(this);
    subscription_ = MoveMe::subscribe([self] {
        if (self) self->GameplayCompleted();
    });
}

void GameManager_Hyper::OnDisable() {
    MoveMe::unsubscribe(subscription_);
    subscription_ = 0;
}

// Builds a level from one or two random tools, each with its required step before and after. Say
// the first pick is entry 4, with 3 before it and 5 after: the steps become 3, 4, 5, and all three
// leave the pool, so a second pick from eight tools is one of 0, 1, 2, 6 and 7.
void GameManager_Hyper::GenerateRandomGameplay() {
    randomLevel = Level_Hyper{};
    std::vector<int> pool;
    for (int i = 0; i < static_cast<int>(tools.size()); ++i)
        pool.push_back(i);
    std::vector<int> used;
    int picks = engine::Random::range(1, 3);
    for (int p = 0; p < picks; ++p) {
        // The first pick and its requisites may have emptied a small table.
        if (pool.empty()) continue;
        int t = pool[engine::Random::range(0, static_cast<int>(pool.size()))];
        const Tool_Hyper& entry = tools[t];
        if (entry.preRequisite != ToolName::None) {
            used.push_back(static_cast<int>(entry.preRequisite));
            randomLevel.gameplays.push_back(entry.preRequisite);
        }
        randomLevel.gameplays.push_back(entry.toolName);
        used.push_back(t);
        if (entry.postRequisite != ToolName::None) {
            used.push_back(static_cast<int>(entry.postRequisite));
            randomLevel.gameplays.push_back(entry.postRequisite);
        }
        for (int u : used)
            std::erase(pool, u);
        used.clear();
    }
    currentLevel = randomLevel;
}

void GameManager_Hyper::StartLevel() {
    // The card's Start button is bound to both body parts' managers; only the chosen one is awake.
    if (!game_object().active_in_hierarchy()) return;
    start_sequence(LevelStart());
}

// Both changes nothing, so such a step is played on the side already showing.
void GameManager_Hyper::set_side(FootSide side) {
    if (side == FootSide::Front) {
        if (footRenderer) footRenderer->sprite = footFront;
        frontFootCurrent = true;
    } else if (side == FootSide::Back) {
        if (footRenderer) footRenderer->sprite = footBack;
        frontFootCurrent = false;
    }
}

void GameManager_Hyper::show_regions() {
    for (ToolName step : currentLevel.gameplays) {
        Tool_Hyper* t = tool(step);
        if (!t || !t->regionObject) continue;
        // With the front showing, regions marked Front or Both appear; with the back showing, Back
        // or Both.
        if (frontFootCurrent ? t->footSide != FootSide::Back : t->footSide != FootSide::Front)
            t->regionObject->set_active(true);
    }
}

// Brings up the fade panel, waits, and swaps the card for the game behind it before shrinking the
// panel again. The tool is visible at once but can work only after toolDelayTime.
engine::Sequence GameManager_Hyper::LevelStart() {
    engine::Ref<UIController_Hyper> ui = UIController_Hyper::instance;
    co_await engine::Wait{0};
    if (ui) scale_to(ui->fadePanel, 1, 0.1f, "easeOutBack");
    co_await engine::Wait{0.5f};
    if (footRenderer) footRenderer->set_enabled(true);
    co_await engine::Wait{1};
    currentGameplayIndex = 0;
    engine::log_info("currentLevel.gameplays.Count :" + std::to_string(steps()));
    if (steps() == 0) {
        engine::log_error("GameManager_Hyper: the level has no steps");
        co_return;
    }
    Tool_Hyper* first = tool(currentLevel.gameplays[0]);
    if (!first) co_return;
    engine::log_info(std::string("tools[(int)currentLevel.gameplays[currentGameplayIndex]].footSide : ") +
                     Tool_Hyper::side_name(first->footSide));
    // The side must be set before the regions are shown, because show_regions reads
    // frontFootCurrent.
    set_side(first->footSide);
    show_regions();
    if (ui) {
        set_active(ui->inGameUIPanel, true);
        set_active(ui->fakeFoot, false);
        set_active(ui->patientDetailsPanel, false);
        scale_to(ui->fadePanel, 0, 0.1f, "easeInBack");
    }
    set_active(first->toolObject, true);
    InitializeProgressBar();
    invoke("OpenCanWork", toolDelayTime);
    // Raised before logging, so the first start is reported as 1; LevelCompleted logs the same
    // number.
    ++levelSinceStart;
    levelgames::log_event(kEvent, "Started", std::to_string(levelSinceStart));
}

void GameManager_Hyper::GameplayCompleted() {
    start_sequence(HandOver());
}

engine::Sequence GameManager_Hyper::HandOver() {
    // Closed before the wait, so the finished tool cannot go on working during the one-second
    // pause.
    toolCanWork = false;
    co_await engine::Wait{1};
    if (currentGameplayIndex < 0 || currentGameplayIndex >= steps()) co_return;
    Tool_Hyper* current = tool(currentLevel.gameplays[currentGameplayIndex]);
    if (current) set_active(current->toolObject, false);
    engine::Ref<UIController_Hyper> ui = UIController_Hyper::instance;
    // The last step has no successor to trigger UpdateProgressBar, so its image is shrunk and
    // ticked here. With three steps this is index 2.
    if (currentGameplayIndex >= steps() - 1) {
        if (ui && currentGameplayIndex < static_cast<int>(ui->progressBarImages.size()))
            if (engine::Ref<ProgressBarImage_Hyper> img = ui->progressBarImages[currentGameplayIndex]) {
                scale_to(engine::Ref<engine::GameObject>(&img->game_object()), 0.7f, 0.4f, "easeOutBack");
                if (img->tickImage) img->tickImage->game_object().set_active(true);
            }
        LevelCompleted();
        co_return;
    }
    Tool_Hyper* next = tool(currentLevel.gameplays[currentGameplayIndex + 1]);
    // The screen is covered only when the side entries differ, and the wait lets the cover finish
    // before the foot picture changes.
    if (current && next && next->footSide != current->footSide) {
        engine::log_info("FADE");
        if (ui) scale_to(ui->fadePanel_GamePlay, 1, 0.6f, "easeOutBack");
        co_await engine::Wait{0.6f};
    }
    // UpdateProgressBar, invoked below, counts on this: it treats the step before the index as
    // done.
    ++currentGameplayIndex;
    if (next) {
        set_active(next->toolObject, true);
        set_side(next->footSide);
    }
    // All regions go off first, so those of the side just left do not stay; show_regions then
    // turns on the ones for the current side.
    for (ToolName step : currentLevel.gameplays)
        if (Tool_Hyper* t = tool(step); t && t->regionObject) t->regionObject->set_active(false);
    show_regions();
    if (ui) scale_to(ui->fadePanel_GamePlay, 0, 0.6f, "easeInBack");
    invoke("UpdateProgressBar", 0.5f);
    invoke("OpenCanWork", toolDelayTime);
}

// Shows one image per step, up to the number of images the UI has; steps beyond that get none. The
// first step's image grows after 2.3 seconds.
void GameManager_Hyper::InitializeProgressBar() {
    engine::Ref<UIController_Hyper> ui = UIController_Hyper::instance;
    if (!ui) return;
    int images = static_cast<int>(ui->progressBarImages.size());
    for (int i = 0; i < steps() && i < images; ++i) {
        engine::Ref<ProgressBarImage_Hyper> img = ui->progressBarImages[i];
        if (!img) continue;
        img->game_object().set_active(true);
        if (Tool_Hyper* t = tool(currentLevel.gameplays[i]); t && img->toolImage)
            img->toolImage->sprite = t->progressBarImage;
    }
    if (currentGameplayIndex >= 0 && currentGameplayIndex < images &&
        ui->progressBarImages[currentGameplayIndex])
        scale_to(engine::Ref<engine::GameObject>(&ui->progressBarImages[currentGameplayIndex]->game_object()),
                 1, 0.4f, "easeOutBack", 2.3f);
}

void GameManager_Hyper::UpdateProgressBar() {
    engine::Ref<UIController_Hyper> ui = UIController_Hyper::instance;
    if (!ui) return;
    int images = static_cast<int>(ui->progressBarImages.size());
    // At index 2, image 1 shrinks to 0.7 and gets its tick while image 2 grows to full size. At
    // index 0 this is -1 and nothing is ticked.
    int done = currentGameplayIndex - 1;
    if (done >= 0 && done < images)
        if (engine::Ref<ProgressBarImage_Hyper> img = ui->progressBarImages[done]) {
            scale_to(engine::Ref<engine::GameObject>(&img->game_object()), 0.7f, 0.4f, "easeOutBack");
            if (img->tickImage) img->tickImage->game_object().set_active(true);
        }
    if (currentGameplayIndex >= 0 && currentGameplayIndex < images &&
        ui->progressBarImages[currentGameplayIndex])
        scale_to(engine::Ref<engine::GameObject>(&ui->progressBarImages[currentGameplayIndex]->game_object()),
                 1, 0.4f, "easeOutBack", 0.2f);
}

// Called through invoke by its name, so a rename has to change the registration and the invoke
// calls together.
void GameManager_Hyper::OpenCanWork() {
    toolCanWork = true;
}

void GameManager_Hyper::LevelCompleted() {
    engine::Ref<UIController_Hyper> ui = UIController_Hyper::instance;
    // The next level and its coins are one write, so a killed game keeps both or neither; the panel only
    // counts the coins in when it opens.
    kit::MyUtils::WriteTogether([&] {
        // The index stops at the number of levels, the value that makes Awake generate one. A
        // notification game leaves it alone, because its level was drawn at random and is not the
        // player's next one.
        if (currentLevelIndex < static_cast<int>(levels.size()) &&
            !GameManager_BodyParts::_fromnotification) {
            ++currentLevelIndex;
            kit::MyUtils::SetInt(kLevelKey, currentLevelIndex);
        }
        if (ui) ui->PayLevelReward();
    });
    levelgames::log_event(kEvent, "Completed", std::to_string(levelSinceStart));
    // The reward is already stored; only the panel waits 1.5 seconds.
    if (ui) ui->invoke("LevelCompleted", 1.5f);
}

void GameManager_Hyper::register_type() {
    engine::Registry::instance()
        .add<GameManager_Hyper>("GameManager_Hyper")
        .field("tools", &GameManager_Hyper::tools)
        .field("currentLevelIndex", &GameManager_Hyper::currentLevelIndex)
        .field("currentGameplayIndex", &GameManager_Hyper::currentGameplayIndex)
        .field("levels", &GameManager_Hyper::levels)
        .field("Notificationlevels", &GameManager_Hyper::Notificationlevels)
        .field("ToolCanMove", &GameManager_Hyper::ToolCanMove)
        .field("toolCanWork", &GameManager_Hyper::toolCanWork)
        .field("toolDelayTime", &GameManager_Hyper::toolDelayTime)
        .field("Vibration", &GameManager_Hyper::Vibration)
        .field("footRenderer", &GameManager_Hyper::footRenderer)
        .field("footFront", &GameManager_Hyper::footFront)
        .field("footBack", &GameManager_Hyper::footBack)
        .field("frontFootCurrent", &GameManager_Hyper::frontFootCurrent)
        .field("takeScreenShort", &GameManager_Hyper::takeScreenShort)
        .method("StartLevel", &GameManager_Hyper::StartLevel)
        .method("GameplayCompleted", &GameManager_Hyper::GameplayCompleted)
        .method("GenerateRandomGameplay", &GameManager_Hyper::GenerateRandomGameplay)
        .method("LevelCompleted", &GameManager_Hyper::LevelCompleted)
        .method("InitializeProgressBar", &GameManager_Hyper::InitializeProgressBar)
        .method("UpdateProgressBar", &GameManager_Hyper::UpdateProgressBar)
        .method("OpenCanWork", &GameManager_Hyper::OpenCanWork);
}

}  // namespace levelgames
