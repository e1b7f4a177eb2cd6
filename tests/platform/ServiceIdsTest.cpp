/*
 * Loads the shipped service ids and several faulty inputs, and checks that an entry which can't be
 * used reads as empty while its neighbours are kept. Faulty input still gives a ServiceIds object
 * and reports the problem to the log, so both tests create the Sim before loading, to capture what
 * is logged.
 */
#include "engine/Assets.h"
#include "platform/ServiceIds.h"
#include "tests/platform/PlatformFixture.h"

namespace platform::testing {
namespace {

TEST(ServiceIds, TheShippedFileHasEveryKeyAndNoFeed) {
    engine::testing::Sim sim;
    ServiceIds ids = ServiceIds::load(ServiceIds::default_path(engine::Assets::default_root()));
    EXPECT_EQ(sim.errors(), 0);
    EXPECT_FALSE(sim.logged("ServiceIds"));
    EXPECT_FALSE(ids.package_id.empty());
    EXPECT_FALSE(ids.max.sdk_key.empty());
    for (AdFormat f :
         {AdFormat::AppOpen, AdFormat::Banner, AdFormat::Mrec, AdFormat::Interstitial, AdFormat::Rewarded})
        EXPECT_FALSE(ids.max.unit(f).empty()) << to_string(f);
    // Walks the enum by number up to kAdFormatCount, so a format counted there needs both a real
    // and a test unit.
    for (int i = 0; i < kAdFormatCount; ++i) {
        EXPECT_FALSE(ids.admob.unit(static_cast<AdFormat>(i)).empty());
        EXPECT_FALSE(ids.admob.test_unit(static_cast<AdFormat>(i)).empty());
    }
    EXPECT_EQ(ids.admob.test_unit(AdFormat::Mrec), ids.admob.test_unit(AdFormat::Banner));
    EXPECT_FALSE(ids.attribution_dev_key.empty());
    EXPECT_FALSE(ids.privacy_page.empty());
    EXPECT_FALSE(ids.store_app_details.empty());
    EXPECT_FALSE(ids.cross_promotion_feed);
}

TEST(ServiceIds, BrokenOrHostileEntriesReadEmpty) {
    engine::testing::Sim sim;
    ServiceIds broken = ServiceIds::parse("{ \"max\": ", "broken.json");
    EXPECT_TRUE(sim.logged("broken.json: line 1: not valid JSON", engine::LogLevel::Error));
    EXPECT_TRUE(broken.max.sdk_key.empty());

    ServiceIds odd = ServiceIds::parse(R"json({
        "max": {"sdk_key": 12, "units": {"banner": "b"}},
        "pages": {"privacy": "javascript:alert(1)", "store": "https://store.example/app id"},
        "cross_promotion_feed": "market://feed"
    })json",
                                       "odd.json");
    // 12 is a number, not text, so the key reads empty; the banner unit in the same section is
    // still read.
    EXPECT_TRUE(odd.max.sdk_key.empty());
    EXPECT_EQ(odd.max.unit(AdFormat::Banner), "b");
    EXPECT_TRUE(odd.privacy_page.empty());
    EXPECT_TRUE(odd.store_page.empty()) << "no spaces in an address";
    // The market: scheme is refused for the feed, as javascript: is for the privacy page.
    EXPECT_FALSE(odd.cross_promotion_feed);
    EXPECT_TRUE(sim.logged("\"max.sdk_key\" must be text"));

    ServiceIds missing = ServiceIds::load("/nonexistent/services.json");
    EXPECT_TRUE(sim.logged("not found"));
    EXPECT_TRUE(missing.store_page.empty());
}

}  // namespace
}  // namespace platform::testing
