/*
 * Tests cross promotion end to end: a local HTTP server offers a feed and pictures, a simulated
 * engine loads the CrossPromotion prefab, and the tests check what was requested, logged, shown
 * and opened. serve() starts the server, writes its address into the feed and boots on it. Two
 * clocks matter: waitReal() steps frames while network answers arrive in real time, and sim.run()
 * advances simulated time, which the panel's delay follows. The component is reached through a
 * static _instance, so a test that boots a second time clears it first.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/Texture2D.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "platform/testing/TestHttpServer.h"
#include "services/CrossPromotion.h"
#include "services/tests/ServicesFixture.h"

namespace {

using platform::TestHttpServer;
using Route = TestHttpServer::Route;

// Encodes a real PNG, so the component has something it can decode; the tests care about its size,
// not its colour.
std::string picture(int width, int height) {
    auto texture = engine::Texture2D::create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->set_pixel(x, y, {1, 0.5f, 0, 1});
    return texture->encode_to_png().value();
}

Route answer(std::string body, std::string contentType) {
    Route route;
    route.body = std::move(body);
    route.content_type = std::move(contentType);
    return route;
}

// The default sides differ, so a swap of width and height would show in the sprite's rectangle.
Route png(int width = 4, int height = 3) {
    return answer(picture(width, height), "image/png");
}

// `LOCAL` in a feed stands for the test server's own address.
std::string withServer(std::string feed, const TestHttpServer& server) {
    // url("") is the address without a path, so "LOCAL/zoo.png" becomes that address followed by
    // "/zoo.png".
    const std::string local = server.url("");
    // The search goes on after the inserted address, so inserted text is never scanned again. The
    // 5 below is the length of "LOCAL".
    for (size_t at = feed.find("LOCAL"); at != std::string::npos; at = feed.find("LOCAL", at + local.size()))
        feed.replace(at, 5, local);
    return feed;
}

class CrossPromotionTest : public services_testing::ServicesTest {
  protected:
    // The feed address goes into the ids after install() and before the scene loads, so the
    // component finds it when it starts; nullopt means no feed. ASSERT_TRUE here only leaves
    // boot(): the calling test runs on after a failure.
    void boot(std::optional<std::string> feed) {
        services = &platform::install(sim.engine(), settings);
        platform::ServiceIds ids = services->ids();
        ids.cross_promotion_feed = std::move(feed);
        services->set_ids(ids);
        ASSERT_TRUE(sim.load_json(R"({"objects": [{"prefab": "CrossPromotion"}]})", "Splash"));
    }
    // Serves `feed` (with LOCAL replaced) at /feed beside the other answers, and boots on it.
    void serve(const std::string& feed, std::map<std::string, Route> answers = {}) {
        // The server comes first because the feed must contain its address. On a second call the
        // new server replaces the old one, so request counts start again from zero.
        server = std::make_unique<TestHttpServer>(std::move(answers));
        server->set("/feed", answer(withServer(feed, *server), "text/xml"));
        boot(server->url("/feed"));
    }
    // Needs a living instance, so call it only after a boot.
    services::CrossPromotion& promo() { return *services::CrossPromotion::_instance; }
    // Frames until the predicate holds or `seconds` of wall time pass: the server answers in real time.
    bool waitReal(const std::function<bool()>& predicate, double seconds = 5) {
        // The predicate runs after each frame until it first holds, so it may run many times and
        // has to bear repetition.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            sim.frames(1);
            if (predicate()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One last look, so that a condition which came true around the deadline still counts.
        return predicate();
    }
    // The asking is itself the action: the first ShowPanel() that returns true also starts the 2 s
    // countdown to the panel, and polling stops there.
    bool promotionReady() {
        return waitReal([&] { return promo().ShowPanel(); });
    }
    engine::GameObject* panel() { return sim.find("CrossPromotion/Panel"); }
    const std::vector<std::string>& opened() { return services->open_url().opened(); }
    // The address expected for a promoted app: the configured store prefix followed by the package
    // id.
    std::string storePage(const std::string& id) { return services->ids().store_app_details + id; }

    // Null until serve() runs; boot() alone starts no server.
    std::unique_ptr<TestHttpServer> server;
};

// This app is com.example.hospital. It is the second App entry and its value is in capitals, so a
// match needs a look past the first entry and a comparison that ignores case. The links name the
// app itself and the zoo, which leaves the zoo as the one possible pick.
const char* kGoodFeed = R"(<Promotions>
  <Kids>
    <Bundles>
      <App id="com.example.other" value="false"/>
      <App id="com.example.hospital" value="TRUE"/>
    </Bundles>
    <Links>
      <Data id="com.example.hospital"><Image value="LOCAL/self.png"/></Data>
      <Data id="com.example.zoo"><Image value="LOCAL/zoo.png"/></Data>
    </Links>
  </Kids>
</Promotions>)";

TEST_F(CrossPromotionTest, AGoodFeedKeepsAPanelReadyThatOpensThePromotedApp) {
    serve(kGoodFeed, {{"/zoo.png", png(4, 3)}, {"/self.png", png()}});
    EXPECT_FALSE(promo().ShowPanel()) << "nothing before the picture has arrived";
    // Longer than the 2 s delay, so a refused ShowPanel() that had still scheduled the panel would
    // be caught here.
    sim.run(2.5);
    EXPECT_EQ(panel(), nullptr);

    ASSERT_TRUE(promotionReady());
    EXPECT_TRUE(sim.logged("Tavrisk: yes"));
    // 1.9 s and then 0.2 s more bracket the 2 s delay from both sides.
    sim.run(1.9);
    EXPECT_EQ(panel(), nullptr) << "the panel opens 2 s after ShowPanel";
    sim.run(0.2);
    ASSERT_NE(panel(), nullptr);
    const engine::Sprite& sprite =
        sim.find("CrossPromotion/Panel/Picture")->get_component<engine::Image>()->sprite;
    // The 4 by 3 of the served picture shows that the sprite covers the whole download.
    EXPECT_EQ(sprite.rect().width, 4);
    EXPECT_EQ(sprite.rect().height, 3);
    EXPECT_EQ(sprite.pivot().x, 0);
    EXPECT_EQ(sprite.pivot().y, 0);

    auto requests = server->requests();
    ASSERT_FALSE(requests.empty());
    // The first request is the feed, since the picture's address is known only from it.
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(server->count("/self.png"), 0) << "the app never promotes itself";

    ASSERT_TRUE(engine::testing::tap(sim, "CrossPromotion/Panel/Picture"));
    ASSERT_FALSE(opened().empty());
    EXPECT_EQ(opened().back(), storePage("com.example.zoo"));
    EXPECT_EQ(panel(), nullptr) << "opening the link closes the panel";
    // The zoo is the sole candidate, so the next pick fetches the same picture again: once for the
    // panel just closed and once for the one to come.
    EXPECT_TRUE(waitReal([&] { return server->count("/zoo.png") == 2; })) << "and picks the next promotion";
    EXPECT_EQ(server->count("/feed"), 1) << "the feed is fetched once per run";
}

TEST_F(CrossPromotionTest, ALaterCrossPromotionRemovesItselfAndTheFirstKeepsItsState) {
    serve(kGoodFeed, {{"/zoo.png", png()}});
    ASSERT_TRUE(promotionReady());
    engine::Ref<services::CrossPromotion> first = services::CrossPromotion::_instance;
    // Loads a second prefab while the first is alive. Its component has to go, while its object
    // "Copy" stays in the scene.
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"prefab": "CrossPromotion", "name": "Copy"}]})", "Later"));
    sim.frames(3);
    EXPECT_EQ(services::CrossPromotion::_instance, first);
    EXPECT_EQ(sim.find("Copy")->get_component<services::CrossPromotion>(), nullptr);
    // Still true without a new wait, so the first instance kept its picture; the single feed
    // request below shows that the copy fetched nothing.
    EXPECT_TRUE(promo().ShowPanel());
    sim.run(2.1);
    EXPECT_NE(panel(), nullptr);
    EXPECT_EQ(server->count("/feed"), 1);
}

// The value "maybe" is no match, but the second App entry makes the group count. Of the links, the
// first five each break a rule on the id or the picture address: a script scheme, an ampersand
// once the entity is decoded, plain http to another host, a file address and a space. The sixth is
// not a Data element. Missing, notimage and huge pass those rules and fail on the picture itself,
// so com.example.good alone can be promoted, in spite of its extra Note child.
const char* kHostileFeed = R"xml(<Feed>
  <Group>
    <Bundles>
      <App id="com.example.hospital" value="maybe"/>
      <App id="com.example.hospital" value="true"/>
    </Bundles>
    <Links>
      <Data id="javascript:alert(1)"><Image value="https://example.com/a.png"/></Data>
      <Data id="com.evil&amp;x=1"><Image value="https://example.com/b.png"/></Data>
      <Data id="com.example.plain"><Image value="http://example.com/c.png"/></Data>
      <Data id="com.example.file"><Image value="file:///etc/passwd"/></Data>
      <Data id="com.example.spaces"><Image value="https://example.com/a b.png"/></Data>
      <Other id="com.example.other"><Image value="LOCAL/good.png"/></Other>
      <Data id="com.example.missing"><Image value="LOCAL/missing.png"/></Data>
      <Data id="com.example.notimage"><Image value="LOCAL/notimage.png"/></Data>
      <Data id="com.example.huge"><Image value="LOCAL/huge.png"/></Data>
      <Data id="com.example.good"><Image value="LOCAL/good.png"/><Note/></Data>
    </Links>
  </Group>
</Feed>)xml";

TEST_F(CrossPromotionTest, AHostileFeedHasItsBadEntriesSkippedAndNothingUnsafeFetchedOrOpened) {
    // notimage.png claims to be an image but holds HTML, so the bytes have to decide. huge.png is
    // 2100 wide, just over the limit of 2048 a side, though only one pixel high.
    serve(kHostileFeed, {{"/good.png", png()},
                         {"/notimage.png", answer("<html>surprise</html>", "image/png")},
                         {"/huge.png", png(2100, 1)}});
    ASSERT_TRUE(promotionReady());
    // Each OpenLink() uses up the ready promotion and makes the component pick again, so six
    // rounds give the bad entries repeated chances to be chosen.
    for (int i = 0; i < 6; ++i) {
        promo().OpenLink();
        ASSERT_TRUE(promotionReady());
    }
    for (const std::string& url : opened())
        EXPECT_EQ(url, storePage("com.example.good"));
    // One address per round; without this count the loop above would also pass on an empty list.
    EXPECT_EQ(opened().size(), 6u);
    for (const auto& request : server->requests())
        EXPECT_TRUE(request.path == "/feed" || request.path == "/good.png" ||
                    request.path == "/missing.png" || request.path == "/notimage.png" ||
                    request.path == "/huge.png")
            << request.path;
    // At most one rather than exactly one: the test does not require that a bad picture is tried
    // at all, only that it is not tried twice.
    EXPECT_LE(server->count("/missing.png"), 1) << "a bad picture is not asked for again";
    EXPECT_LE(server->count("/notimage.png"), 1);
    // The local server cannot see requests to other hosts, so the log has to show them. Ids such
    // as com.example.good do not contain "example.com" and cannot trip this check.
    EXPECT_FALSE(sim.logged("example.com")) << "no address outside the rules was fetched";
    EXPECT_FALSE(sim.logged("etc/passwd"));
    EXPECT_TRUE(sim.logged("Cross Promotion: skipped"));
    // Bad entries are reported in the log, but not as errors.
    EXPECT_EQ(sim.errors(), 0);
}

TEST_F(CrossPromotionTest, MalformedFeedsMeanNoPromotion) {
    struct Case {
        const char* feed;
        // Whether the log must call the feed malformed; the check below compares in both
        // directions.
        bool malformed;
    };
    // A feed cut off in the middle, plain text and an empty body are not XML documents. The HTML
    // page is well formed and merely has no matching group, so it brings no promotion and no
    // complaint.
    for (Case c : {Case{"<Promotions><Kids><Bundles><App id=\"com.example.hospital\" value=\"true\"/>", true},
                   Case{"no xml at all", true}, Case{"", true},
                   Case{"<html><body>Service unavailable</body></html>", false}}) {
        SCOPED_TRACE(c.feed);
        // The static outlives the previous round. Left set, it would make the newly loaded
        // component take itself for a later copy and remove itself.
        services::CrossPromotion::_instance = nullptr;
        sim.clear_log();
        serve(c.feed);
        // The server has counted the request by now; the frames after it let the component handle
        // the answer.
        ASSERT_TRUE(waitReal([&] { return server->count("/feed") == 1; }));
        sim.frames(5);
        EXPECT_FALSE(promo().ShowPanel());
        EXPECT_EQ(server->requests().size(), 1u) << "no picture is asked for";
        EXPECT_EQ(sim.logged("Cross Promotion: the feed is malformed; no promotion."), c.malformed);
        EXPECT_EQ(sim.errors(), 0);
    }
}

TEST_F(CrossPromotionTest, ADeadServerOrNoAddressMeansNoPromotion) {
    // The inner block destroys the server after its address is taken, so the address is well
    // formed but nobody listens there any more.
    std::string dead;
    {
        TestHttpServer gone({});
        dead = gone.url("/feed");
    }
    boot(dead);
    sim.frames(30);
    EXPECT_FALSE(promo().ShowPanel());
    EXPECT_EQ(sim.errors(), 0);

    // The second half boots without an address. Clearing the log first lets the check for an empty
    // log speak of this boot alone.
    services::CrossPromotion::_instance = nullptr;
    sim.clear_log();
    boot(std::nullopt);
    sim.frames(30);
    EXPECT_FALSE(promo().ShowPanel());
    EXPECT_TRUE(sim.log().empty()) << "offline by default: nothing is fetched";
}

TEST_F(CrossPromotionTest, TheSecondMatchingGroupWinsAndOwnOnlyListsLeaveNothingToPick) {
    // A and B both name this app as true, in different capitals, and C names it as false. The pick
    // has to come from B, the later match, and not from C, although C stands last.
    serve(R"(<Feed>
      <A><Bundles><App id="com.example.hospital" value="true"/></Bundles>
         <Links><Data id="com.example.first"><Image value="LOCAL/first.png"/></Data></Links></A>
      <B><Bundles><App id="com.example.hospital" value="True"/></Bundles>
         <Links><Data id="com.example.second"><Image value="LOCAL/second.png"/></Data></Links></B>
      <C><Bundles><App id="com.example.hospital" value="false"/></Bundles>
         <Links><Data id="com.example.third"><Image value="LOCAL/third.png"/></Data></Links></C>
    </Feed>)",
          {{"/first.png", png()}, {"/second.png", png()}, {"/third.png", png()}});
    ASSERT_TRUE(promotionReady());
    promo().OpenLink();
    EXPECT_EQ(opened().back(), storePage("com.example.second"));
    EXPECT_EQ(server->count("/third.png"), 0);

    // In the second feed the group matches, but its only link is the app itself, so no candidate
    // remains and no picture is requested.
    services::CrossPromotion::_instance = nullptr;
    serve(R"(<Feed><G><Bundles><App id="com.example.hospital" value="true"/></Bundles>
             <Links><Data id="com.example.hospital"><Image value="LOCAL/self.png"/></Data></Links></G></Feed>)",
          {{"/self.png", png()}});
    ASSERT_TRUE(waitReal([&] { return server->count("/feed") == 1; }));
    sim.frames(10);
    EXPECT_FALSE(promo().ShowPanel());
    EXPECT_EQ(server->count("/self.png"), 0);
}

// Peak memory of this process so far, in MiB.
long peakMib() {
    // ru_maxrss is in KiB on Linux, hence the division. The peak never falls, so only the growth
    // between two readings tells what a step cost.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A picture of `side` by `side` that compresses to little, made in a child process so that making it does
// not count in this one's peak memory.
std::string hugePicture(int side) {
    // The result is empty if the pipe cannot be made, or if the child's encoding fails; the caller
    // checks the size before it uses the picture.
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string bytes = engine::Texture2D::create(side, side)->encode_to_png().value_or("");
        // A write to a pipe may take only part of the data, so the loop goes on from the accepted
        // count.
        for (size_t at = 0; at < bytes.size();) {
            ssize_t n = write(fds[1], bytes.data() + at, bytes.size() - at);
            if (n <= 0) _exit(1);
            at += static_cast<size_t>(n);
        }
        // _exit() skips the exit handlers and stream buffers inherited from the parent, which
        // would otherwise run or be flushed twice.
        _exit(0);
    }
    // The parent has to drop its own write end, or read() below would never report the end of the
    // data.
    close(fds[1]);
    std::string bytes;
    char buffer[65536];
    // Reads to the end before waitpid(): a picture larger than the pipe's buffer blocks the child
    // until someone reads, so waiting first would hang both.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return bytes;
}

TEST_F(CrossPromotionTest, AnOversizedPictureIsRefusedFromItsHeaderWithoutDecoding) {
    const std::string huge = hugePicture(6000);
    // The lower bound catches an empty or failed picture, which would make the rest of the test
    // meaningless.
    ASSERT_GT(huge.size(), 1000u);
    ASSERT_LT(huge.size(), 2u * 1024 * 1024) << "small enough to download";
    serve(R"(<Feed><G><Bundles><App id="com.example.hospital" value="true"/></Bundles><Links>
             <Data id="com.example.huge"><Image value="LOCAL/huge.png"/></Data>
             <Data id="com.example.good"><Image value="LOCAL/good.png"/></Data></Links></G></Feed>)",
          {{"/huge.png", answer(huge, "image/png")}, {"/good.png", png()}});
    // Read after serve(), so the copies made for the server are already in the peak and the growth
    // comes from the steps below.
    long before = peakMib();
    ASSERT_TRUE(waitReal([&] { return sim.logged("6000x6000 is larger than 2048 a side; not decoded"); }));
    ASSERT_TRUE(promotionReady());
    promo().OpenLink();
    EXPECT_EQ(opened().back(), storePage("com.example.good"));
    // Decoded, 6000 by 6000 takes 137 MiB at least once.
    EXPECT_LT(peakMib() - before, 64);
    // Refused once, the picture is not asked for again when the next promotion is picked.
    EXPECT_EQ(server->count("/huge.png"), 1);
    EXPECT_EQ(sim.errors(), 0);
}

TEST_F(CrossPromotionTest, AFeedOfThousandsOfEntriesFetchesAFewPicturesOneAtATime) {
    // data(7) names the app com.example.a7 and the picture LOCAL/p7.png, so each entry has a
    // picture path of its own.
    auto data = [](int n) {
        return "<Data id=\"com.example.a" + std::to_string(n) + "\"><Image value=\"LOCAL/p" +
               std::to_string(n) + ".png\"/></Data>";
    };
    const std::string match = R"(<Bundles><App id="com.example.hospital" value="true"/></Bundles>)";
    struct Case {
        const char* what;
        std::string feed;
        size_t pictures;  // asked for in all, when every picture is bad
    };
    std::string groups, entries;
    for (int n = 0; n < 2500; ++n) {
        groups += "<G>" + match + "<Links>" + data(n) + "</Links></G>";
        entries += data(n);
    }
    // With 2500 matching groups only one group is used, and it holds a single link, so one picture
    // is tried. With 2500 links in one group the component gives up after 16 bad pictures.
    const Case cases[] = {
        {"2500 matching groups", "<Feed>" + groups + "</Feed>", 1},
        {"one group naming 2500 pictures", "<Feed><G>" + match + "<Links>" + entries + "</Links></G></Feed>",
         16},
    };
    std::map<std::string, Route> answers;
    // The pictures do arrive, labelled as PNG, and are refused for their bytes.
    for (int n = 0; n < 2500; ++n)
        answers["/p" + std::to_string(n) + ".png"] = answer("not a picture", "image/png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Measured before serve() replaces LOCAL with the server's address.
        ASSERT_LT(c.feed.size(), 512u * 1024);
        services::CrossPromotion::_instance = nullptr;
        sim.clear_log();
        serve(c.feed, answers);
        ASSERT_TRUE(waitReal([&] { return server->count("/feed") == 1; }));
        sim.frames(2);
        // The feed and at most one picture: a component that fetched its candidates together would
        // show more here.
        EXPECT_LE(server->requests().size(), 2u) << "one picture at a time";
        // Counts the log lines about unusable pictures, one for each that was tried and dropped.
        auto dropped = [&] {
            return static_cast<size_t>(
                std::count_if(sim.log().begin(), sim.log().end(), [](const engine::LogEntry& e) {
                    return e.text.find("a picture could not be used") != std::string::npos;
                }));
        };
        EXPECT_TRUE(waitReal([&] { return dropped() >= c.pictures; }));
        // Extra frames after the expected number of failures, so that a request beyond the limit
        // would show in the exact count below: 1 + 16 = 17 for the second case.
        sim.frames(10);
        EXPECT_EQ(server->requests().size(), 1 + c.pictures);
        EXPECT_FALSE(promo().ShowPanel());
        EXPECT_EQ(sim.errors(), 0);
    }
}

// isPackageName() is static, so this test needs neither an engine nor a server.
TEST(CrossPromotionPackageNames, OnlyPackageNameFormIdsAreAccepted) {
    for (const char* good : {"com.example.zoo", "org.kids.Game_2", "a.b"})
        EXPECT_TRUE(services::CrossPromotion::isPackageName(good)) << good;
    // No text, one part only, an empty part in the middle, at the start and at the end, a part
    // that begins with a digit, and then characters outside letters, digits and underscore, down
    // to a trailing newline.
    for (const char* bad : {"", "zoo", "com..zoo", ".com.zoo", "com.zoo.", "com.2zoo", "com.zoo&x=1",
                            "javascript:alert(1)", "com.zoo/../x", "com.zoo app", "com.zoo\n"})
        EXPECT_FALSE(services::CrossPromotion::isPackageName(bad)) << bad;
    // The form is right, but the id is 204 characters long, so the length alone has to refuse it.
    EXPECT_FALSE(services::CrossPromotion::isPackageName("com." + std::string(200, 'a')));
}

TEST_F(CrossPromotionTest, TheIconManagerShowsOneRandomIconThatOpensItsAddress) {
    boot(std::nullopt);
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Canvas", "rect_transform": {},
        "components": [{"type": "Canvas"}],
        "children": [
          {"name": "Icons", "rect_transform": {}, "components": [{"type": "CrossPromotionManager",
            "icons": [{"ref": "Canvas/Icon1", "component": "Image"}, {"ref": "Canvas/Icon2", "component": "Image"},
                      {"ref": "Canvas/Icon3", "component": "Image"}]}]},
          {"name": "Icon1", "active": false, "rect_transform": {"size": [200, 200]}, "components": [
            {"type": "Image", "sprite": "ZooIcon"}, {"type": "Button", "on_click": [{"target": {"ref": "Canvas/Icons"},
             "method": "IconClick", "string": "https://play.google.com/store/apps/details?id=com.example.zoo"}]}]},
          {"name": "Icon2", "active": false, "rect_transform": {"size": [200, 200]}, "components": [
            {"type": "Image", "sprite": "FarmIcon"}, {"type": "Button", "on_click": [{"target": {"ref": "Canvas/Icons"},
             "method": "IconClick", "string": "https://play.google.com/store/apps/details?id=com.example.farm"}]}]},
          {"name": "Icon3", "active": false, "rect_transform": {"size": [200, 200]}, "components": [
            {"type": "Image", "sprite": "CarIcon"}, {"type": "Button", "on_click": [{"target": {"ref": "Canvas/Icons"},
             "method": "IconClick", "string": "https://play.google.com/store/apps/details?id=com.example.car"}]}]}
        ]}]})",
                              "Menu"));
    int shown = 0;
    std::string path;
    // All three icons start inactive and find() passes over inactive objects, so a hit means the
    // manager switched that icon on.
    for (const char* icon : {"Canvas/Icon1", "Canvas/Icon2", "Canvas/Icon3"})
        if (sim.find(icon)) {
            ++shown;
            path = icon;
        }
    ASSERT_EQ(shown, 1);
    // The tap goes through the icon's Button, whose on_click hands the icon's own address to
    // IconClick.
    ASSERT_TRUE(engine::testing::tap(sim, path));
    ASSERT_EQ(opened().size(), 1u);
    // rfind() with position 0 tests for a prefix. The icon is random, so only the part common to
    // the three addresses is fixed.
    EXPECT_EQ(opened()[0].rfind("https://play.google.com/store/apps/details?id=com.example.", 0), 0u);
}

}  // namespace
