/*
 * Gives level ends their common steps: opening a key, drawing a dedication target, climbing the
 * bars and returning to a scene. The two sequences run strictly one step after another, so a bar,
 * a wait or an advertisement holds up whatever follows it. Neither one stores anything; only
 * open_level writes to the saved data.
 */
#include "kit/LevelEnd.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "kit/LevelEndServices.h"
#include "kit/MyUtils.h"

namespace kit {

namespace {

float reachable(const engine::Slider& bar, int target) {
    return std::min(static_cast<float>(target), bar.max_value());
}

}  // namespace

void open_level(const std::string& key) {
    if (!key.empty() && !MyUtils::GetBool(key)) MyUtils::SetBool(key, true);
}

int draw_dedication() {
    // The upper bound is exclusive, so the draw gives 4, 5, 6 or 7.
    return engine::Random::range(4, 8);
}

engine::Sequence climb_bars(engine::Ref<engine::Slider> skill, int skillTarget,
                            engine::Ref<engine::Slider> dedication, int dedicationTarget, BarPace pace,
                            engine::Ref<engine::TweenScale> button, engine::Ref<engine::TweenScale> button2) {
    if (pace.delay > 0) co_await engine::Wait{pace.delay};
    float skillTo = reachable(*skill, skillTarget);
    while (skill->value() < skillTo) {
        skill->set_value(skill->value() + 0.1f);
        co_await engine::Wait{pace.skillStepWait};
    }
    float dedicationTo = reachable(*dedication, dedicationTarget);
    while (dedication->value() < dedicationTo) {
        // The step is not trimmed to the target: from 0 towards 4, eighteen steps reach about 3.96
        // and the nineteenth about 4.18, where the bar's range allows it.
        dedication->set_value(dedication->value() + 0.22f);
        co_await engine::Wait{pace.dedicationStepWait};
    }
    if (button) button->set_enabled(true);
    if (button2) button2->set_enabled(true);
}

engine::Sequence road_back(Road road, engine::Ref<engine::GameObject> loading, std::string scene) {
    LevelEndServices& services = LevelEndServices::current();
    loading->set_active(true);
    // The flag moves only the hiding; all three waits run either way, 3.5 seconds in total with
    // the default road.
    if (road.hideFirst) services.hide_banner();
    co_await engine::Wait{road.beforeHide};
    if (!road.hideFirst) services.hide_banner();
    co_await engine::Wait{road.beforeAd};
    services.show_gated_ad();
    co_await engine::Wait{road.afterAd};
    engine::load_scene(scene);
}

}  // namespace kit
