/*
 * Checks that a registered name stays with the first type that claimed it. The registry is one
 * shared instance, so entries outlive the test that made them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Component.h"
#include "engine/Reflection.h"

namespace {

struct FirstOwner : engine::Component {
    int a = 0;
};
struct SecondOwner : engine::Component {
    int b = 0;
};

TEST(Registry, ANameTakenByAnotherTypeIsRefusedAndTheFirstEntryStaysWhole) {
    auto& reg = engine::Registry::instance();
    reg.add<FirstOwner>("RegistryTest_Clash").field("a", &FirstOwner::a);
    EXPECT_THROW(reg.add<SecondOwner>("RegistryTest_Clash"), std::logic_error);

    const engine::ClassInfo* by_name = reg.find("RegistryTest_Clash");
    ASSERT_NE(by_name, nullptr);
    // Looking up by name and by type must lead to the same entry.
    EXPECT_EQ(by_name, reg.find(std::type_index(typeid(FirstOwner))));
    EXPECT_NE(by_name->field("a"), nullptr);
    // The refused type must leave no trace under its own type either.
    EXPECT_EQ(reg.find(std::type_index(typeid(SecondOwner))), nullptr);
}

TEST(Registry, RegisteringTheSameTypeAgainKeepsItsEntry) {
    auto& reg = engine::Registry::instance();
    reg.add<FirstOwner>("RegistryTest_Clash");
    // The entry already exists, so the field chained to this repeated call is not added to it.
    reg.add<FirstOwner>("RegistryTest_Clash").field("late", &FirstOwner::a);
    const engine::ClassInfo* info = reg.find("RegistryTest_Clash");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->field("late"), nullptr);
}

}  // namespace
