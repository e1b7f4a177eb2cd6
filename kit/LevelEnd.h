#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Slider.h"

// What every level end shares: the skill and dedication bars that climb when its popup opens, and the road
// back with its waits as data. The level-complete popup (kit/LevelCompletePopup.h), the eye's level managers
// and the general hospital's finish popup are its variants; each keeps its own keys, coins and scenes.
namespace kit {

// How the bars climb: after `delay` (none at 0), the skill bar by 0.1 a step and then the dedication bar by
// 0.22, each step after its wait.
struct BarPace {
    float delay = 0.3f;
    float skillStepWait = 0.001f;
    float dedicationStepWait = 0.001f;
};

// Opens a level by its unlock key: stored as true unless it reads true already (an empty key opens nothing).
void open_level(const std::string& key);

// The dedication bar's target, drawn at each opening.
int draw_dedication();

// The two bars climb to their targets (a target past a bar's end stops at the end, or the climb would never
// finish); then the two button tweens, where given, come on.
engine::Sequence climb_bars(engine::Ref<engine::Slider> skill, int skillTarget,
                            engine::Ref<engine::Slider> dedication, int dedicationTarget, BarPace pace,
                            engine::Ref<engine::TweenScale> button = {},
                            engine::Ref<engine::TweenScale> button2 = {});

// A road back to the hub: the loading panel comes on, the banner goes before the first wait or after it, then
// three waits with the interstitial behind the date gate between the second and the third, then `scene`.
struct Road {
    bool hideFirst = false;
    float beforeHide = 0.5f;
    float beforeAd = 2;
    float afterAd = 1;
};

engine::Sequence road_back(Road road, engine::Ref<engine::GameObject> loading, std::string scene);

}  // namespace kit
