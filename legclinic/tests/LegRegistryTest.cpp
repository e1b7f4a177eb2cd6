#include <gtest/gtest.h>

#include "engine/Reflection.h"
#include "game/game_registry.h"

namespace {

// Scene files name the tool scripts' shared fields on every variant, however deep its base chain.
TEST(LegRegistry, VariantsCarryTheSharedToolFields) {
    game::register_all();
    for (const char* type : {"FootSurgery_Module.CottonToolScript", "FootSurgery_Module.SoapToolScript",
                             "FootSurgery_Module.LaserToolScript"}) {
        const engine::ClassInfo* info = engine::Registry::instance().find(type);
        ASSERT_NE(info, nullptr) << type;
        EXPECT_NE(info->field("tagtoCheck"), nullptr) << type;
        EXPECT_NE(info->field("numberOfDirtsToRemove"), nullptr) << type;
    }
}

}  // namespace
