/*
 * Registers the components that the app fixtures use and gives the folders, under the default
 * assets root, where their scenes and scenarios lie.
 */
#include "tests/app/FixtureTypes.h"

#include "engine/Assets.h"
#include "engine/Reflection.h"
#include "engine/render/RenderTypes.h"
#include "game/game_registry.h"
#include "tests/app/FollowPointer.h"
#include "tests/app/RecordAppEvents.h"
#include "tests/app/StoreOnContact.h"

namespace app_test {

void register_fixture_types() {
    engine::register_render_types();
    game::register_all();
    auto& r = engine::Registry::instance();
    // The first name stands for all three: once it is found, an earlier call has added them. A new
    // fixture type belongs below this line.
    if (r.find("AppTest.FollowPointer")) return;
    r.add<FollowPointer>("AppTest.FollowPointer");
    r.add<RecordAppEvents>("AppTest.RecordAppEvents");
    r.add<StoreOnContact>("AppTest.StoreOnContact")
        .field("key", &StoreOnContact::key)
        .field("value", &StoreOnContact::value)
        .field("target", &StoreOnContact::target);
}

std::string fixture_scenes() {
    return engine::Assets::default_root() + "/tests/app/scenes";
}
std::string fixture_scenarios() {
    return engine::Assets::default_root() + "/tests/app/scenarios";
}

}  // namespace app_test
