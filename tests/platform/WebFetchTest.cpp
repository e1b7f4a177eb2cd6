/*
 * Tests web requests against a local HTTP server, and image reading on bytes held in memory. get
 * and post_form return before their callback runs; poll and wait_all deliver it later, so a test
 * may capture locals by reference as long as it waits before they go out of scope. The fixture's
 * get wraps that cycle for a single request. For images, the size is read from the header and held
 * against a limit first, and pixels are decoded only if it fits.
 */
#include "platform/WebFetch.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/testing/Sim.h"
#include "platform/testing/TestHttpServer.h"

namespace platform {
namespace {

using Route = TestHttpServer::Route;

Route answer(int status, std::string body, std::string content_type = "text/plain") {
    Route r;
    r.status = status;
    r.body = std::move(body);
    r.content_type = std::move(content_type);
    return r;
}

// Without a declared length the client can't refuse a body up front and has to count the bytes as
// they arrive.
Route unsized(Route r) {
    r.send_length = false;
    return r;
}

Route redirect(std::string to) {
    Route r = answer(302, "");
    r.headers = {{"Location", std::move(to)}};
    return r;
}

// The numbers here pair with limits in the tests. /exact and /big hold 1000 and 1001 bytes against
// a limit of 1000, and /slow waits 3000 ms against a timeout of 200 ms. Each hop redirects to the
// one before, so /hop3 takes three redirects to reach /hello and /hop4 takes four, one more than
// is followed.
std::map<std::string, Route> routes() {
    std::map<std::string, Route> r;
    r["/hello"] = answer(200, "hello", "text/plain; charset=utf-8");
    r["/feed"] = answer(200, "<Root/>", "application/xml");
    r["/missing"] = answer(404, "secret error page");
    r["/broken"] = answer(500, "oops");
    r["/echo"].echo = true;
    r["/slow"] = answer(200, "late");
    r["/slow"].delay_ms = 3000;
    r["/exact"] = answer(200, std::string(1000, 'x'));
    r["/exact-unsized"] = unsized(answer(200, std::string(1000, 'x')));
    r["/big"] = answer(200, std::string(1001, 'x'));
    r["/big-unsized"] = unsized(answer(200, std::string(64 * 1024, 'x')));
    r["/hop1"] = redirect("/hello");
    r["/hop2"] = redirect("/hop1");
    r["/hop3"] = redirect("/hop2");
    r["/hop4"] = redirect("/hop3");
    r["/to-ftp"] = redirect("ftp://127.0.0.1/file");
    r["/to-file"] = redirect("file:///etc/passwd");
    return r;
}

// Both limits have to be given, so a test that changes only one passes the default for the other.
WebFetch::Options options(long timeout_ms, long max_bytes, bool https_only = false) {
    WebFetch::Options o;
    o.timeout_ms = timeout_ms;
    o.max_bytes = max_bytes;
    o.https_only = https_only;
    return o;
}

const WebFetch::Options kDefaults;

class WebFetchTest : public ::testing::Test {
  protected:
    // Runs one GET to its end and checks its callback came exactly once.
    WebResponse get(const std::string& url, WebFetch::Options o = {}) {
        int calls = 0;
        WebResponse got;
        fetch.get(
            url,
            [&](const WebResponse& r) {
                ++calls;
                got = r;
            },
            o);
        fetch.wait_all(5000);
        // wait_all has already delivered the callback; one more poll would bring out a second
        // delivery.
        fetch.poll();
        EXPECT_EQ(calls, 1) << url;
        EXPECT_EQ(fetch.pending(), 0u);
        return got;
    }

    // Declared before fetch, so it is destroyed after it and outlives the requests still open when
    // a test ends.
    TestHttpServer server{routes()};
    WebFetch fetch;
};

// An HTTP error status still delivers the body and content type, but with ok false and the status
// number in the error text. After redirects the status is that of the final page, so /hop3 gives
// 200 and not 302.
TEST_F(WebFetchTest, GetReportsStatusBodyAndType) {
    struct Case {
        std::string path;
        bool ok;
        long status;
        std::string body;
        std::string content_type;
    };
    const Case cases[] = {
        {"/hello", true, 200, "hello", "text/plain; charset=utf-8"},
        {"/hello?x=1&y=%20", true, 200, "hello", "text/plain; charset=utf-8"},
        {"/missing", false, 404, "secret error page", "text/plain"},
        {"/broken", false, 500, "oops", "text/plain"},
        {"/hop3", true, 200, "hello", "text/plain; charset=utf-8"},
    };
    for (const auto& c : cases) {
        WebResponse r = get(server.url(c.path));
        EXPECT_EQ(r.ok, c.ok) << c.path;
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.body, c.body) << c.path;
        EXPECT_EQ(r.content_type, c.content_type) << c.path;
        EXPECT_EQ(r.error.empty(), c.ok) << c.path << ": " << r.error;
        if (!c.ok) {
            EXPECT_NE(r.error.find(std::to_string(c.status)), std::string::npos) << r.error;
        }
    }
}

// Spaces are sent as %20, not as a plus sign, and the separators & and = inside a value are
// escaped so that they don't split the fields. ü is two bytes in UTF-8 and becomes %C3%BC. With no
// fields the request is still a form POST, with an empty body.
TEST_F(WebFetchTest, PostFormBodyReachesServer) {
    struct Case {
        WebFetch::Fields fields;
        std::string wire;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"name", "Anna Lee"}, {"note", "a&b=c/ü"}}, "name=Anna%20Lee&note=a%26b%3Dc%2F%C3%BC"},
    };
    for (const auto& c : cases) {
        WebResponse got;
        fetch.post_form(server.url("/echo"), c.fields, [&](const WebResponse& r) { got = r; });
        fetch.wait_all(5000);
        EXPECT_TRUE(got.ok) << got.error;
        EXPECT_EQ(got.body, c.wire);
        auto seen = server.requests();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().method, "POST");
        EXPECT_EQ(seen.back().content_type, "application/x-www-form-urlencoded");
        EXPECT_EQ(seen.back().body, c.wire);
    }
}

// A refusal is reported like any other result: through the callback, once, and not from inside
// get. Its status is 0 because no server answered. The last case names a page the server does
// have, so the empty request list at the end shows that https_only stopped it before it was sent.
TEST_F(WebFetchTest, RefusedAddressesMakeNoTransfer) {
    struct Case {
        std::string url;
        bool https_only;
        std::string error_part;
    };
    const Case cases[] = {
        {"ftp://127.0.0.1/file", false, "scheme"}, {"file:///etc/passwd", false, "scheme"},
        {"javascript:alert(1)", false, "refused"}, {"", false, "malformed"},
        {"no scheme at all", false, "malformed"},  {server.url("/hello"), true, "https only"},
    };
    for (const auto& c : cases) {
        int calls = 0;
        WebResponse got;
        fetch.get(
            c.url,
            [&](const WebResponse& r) {
                ++calls;
                got = r;
            },
            options(10000, kDefaults.max_bytes, c.https_only));
        EXPECT_EQ(calls, 0) << "callback ran inside get: " << c.url;
        fetch.wait_all(1000);
        fetch.poll();
        EXPECT_EQ(calls, 1) << c.url;
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(got.status, 0);
        EXPECT_NE(got.error.find(c.error_part), std::string::npos) << c.url << ": " << got.error;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(WebFetchTest, TransportFailures) {
    // The temporary server is destroyed at the end of this statement, which leaves a port number
    // that nothing listens on.
    int dead_port = TestHttpServer({}).port();
    struct Case {
        std::string url;
        WebFetch::Options options;
        std::string error_part;  // empty: any error
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(dead_port) + "/", kDefaults, ""},
        {server.url("/big"), options(10000, 1000), "larger than 1000"},
        {server.url("/big-unsized"), options(10000, 1000), "larger than 1000"},
        {server.url("/hop4"), kDefaults, "redirect"},
        {server.url("/to-ftp"), kDefaults, "not supported"},
        {server.url("/to-file"), kDefaults, "not supported"},
        {server.url("/slow"), options(200, kDefaults.max_bytes), "timed out"},
    };
    for (const auto& c : cases) {
        WebResponse r = get(c.url, c.options);
        EXPECT_FALSE(r.ok) << c.url;
        EXPECT_FALSE(r.error.empty()) << c.url;
        // What had arrived before the failure is not passed on, even where the server sent part of
        // a body.
        EXPECT_TRUE(r.body.empty()) << c.url;
        // Searching for an empty string succeeds at position 0, so a case without error_part
        // accepts any message.
        EXPECT_NE(r.error.find(c.error_part), std::string::npos) << c.url << ": " << r.error;
    }
}

// The limit is inclusive, both when the length is declared and when the bytes are counted.
TEST_F(WebFetchTest, BodyOfExactlyMaxBytesPasses) {
    for (const char* path : {"/exact", "/exact-unsized"}) {
        WebResponse r = get(server.url(path), options(10000, 1000));
        EXPECT_TRUE(r.ok) << path << ": " << r.error;
        EXPECT_EQ(r.body.size(), 1000u) << path;
    }
}

TEST_F(WebFetchTest, FailuresAreLoggedWithoutQueryOrBody) {
    std::vector<std::string> warnings;
    int sink = engine::Log::add_sink([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Warning) warnings.push_back(e.text);
    });
    get(server.url("/missing?token=s3cret"));
    // The sink holds a reference to the local vector, so it is removed before the assertions, the
    // first of which can leave the test early.
    engine::Log::remove_sink(sink);
    // One failed request gives one warning, not one for each stage it passes through.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("404"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("s3cret"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("error page"), std::string::npos) << warnings[0];
}

// A request can be cancelled both while it is being transferred and when it is already refused but
// its callback is still to come.
TEST_F(WebFetchTest, CancelledRequestsNeverCallBack) {
    int cancelled_calls = 0;
    bool other_done = false;
    int slow = fetch.get(server.url("/slow"), [&](const WebResponse&) { ++cancelled_calls; });
    fetch.get(server.url("/hello"), [&](const WebResponse&) { other_done = true; });
    fetch.poll();  // the transfers are under way
    int refused = fetch.get("ftp://x/", [&](const WebResponse&) { ++cancelled_calls; });
    fetch.cancel(slow);
    fetch.cancel(refused);
    // An id that belongs to no request is ignored; only /hello is left pending.
    fetch.cancel(12345);
    EXPECT_EQ(fetch.pending(), 1u);
    fetch.wait_all(5000);
    EXPECT_TRUE(other_done);
    EXPECT_EQ(cancelled_calls, 0);

    fetch.get(server.url("/hello"), [&](const WebResponse&) { ++cancelled_calls; });
    fetch.get("ftp://x/", [&](const WebResponse&) { ++cancelled_calls; });
    fetch.cancel_all();
    EXPECT_EQ(fetch.pending(), 0u);
    // Nothing is pending, so this only gives a stray callback the chance to show itself.
    fetch.wait_all(200);
    EXPECT_EQ(cancelled_calls, 0);
}

// wait_all also waits for requests started by the callbacks it delivers, so a single call covers
// the feed and then the picture.
TEST_F(WebFetchTest, CallbackMayStartAndCancelRequests) {
    std::vector<std::string> order;
    fetch.get(server.url("/feed"), [&](const WebResponse& feed) {
        order.push_back("feed " + feed.body);
        fetch.get(server.url("/hello"),
                  [&](const WebResponse& pic) { order.push_back("picture " + pic.body); });
    });
    fetch.wait_all(5000);
    EXPECT_EQ(order, (std::vector<std::string>{"feed <Root/>", "picture hello"}));

    // Both finish in the same poll; the first drops the second before its turn.
    int second = 0;
    int later_calls = 0;
    // The id of the second request is not known yet, so the lambda captures the variable by
    // reference. That works because the callback can't run before second is assigned below.
    fetch.get("ftp://a/", [&](const WebResponse&) { fetch.cancel(second); });
    second = fetch.get("ftp://b/", [&](const WebResponse&) { ++later_calls; });
    fetch.wait_all(1000);
    EXPECT_EQ(later_calls, 0);
    EXPECT_EQ(fetch.pending(), 0u);
}

const unsigned char kPng2x2[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d,
    0x24, 0x00, 0x00, 0x00, 0x17, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0xf0,
    0x1f, 0x08, 0x1b, 0x18, 0x80, 0xf4, 0x7f, 0x2e, 0x11, 0x39, 0x06, 0x00, 0x3b, 0x7c, 0x05, 0xb8,
    0xfb, 0x73, 0xdc, 0x62, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(DecodeImage, PngBecomesRgbaRowsTopDown) {
    auto image = decode_image(std::string(reinterpret_cast<const char*>(kPng2x2), sizeof kPng2x2));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    // Two rows of two pixels with four bytes each make 16. Colour is not multiplied by alpha: the
    // second pixel keeps 255 at alpha 128, and the last keeps 10, 20, 30 at alpha 0.
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 0};
    EXPECT_EQ(image->rgba, expected);
}

TEST(DecodeImage, BrokenBytesGiveNothing) {
    // The length is passed because the bytes contain zeros, at which a plain C string would end.
    const std::string png(reinterpret_cast<const char*>(kPng2x2), sizeof kPng2x2);
    const std::string cases[] = {
        "",
        "<html>not a picture</html>",
        png.substr(0, 8),
        png.substr(0, 40),
        std::string("\xff\xd8\xff\xe0", 4) + std::string(200, '\x13'),
        std::string("GIF89a") + std::string(50, '\0'),
    };
    for (const auto& bytes : cases)
        EXPECT_FALSE(decode_image(bytes)) << bytes.size() << " bytes";
}

// A JPEG's start: an APP0 segment, then a baseline frame header of the given size (no scan follows).
std::string jpeg_header(int width, int height, unsigned char frame = 0xC0) {
    // The explicit 22 keeps the zero bytes of the literal. The segment length 0x0010 counts
    // itself: 2 bytes, 4 for JFIF and the 10 that follow.
    std::string b(
        "\xff\xd8"
        "\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
        "\xff\xff",  // a fill byte before the next marker
        22);
    b += static_cast<char>(frame);
    b += std::string("\x00\x11\x08", 3);
    // The frame header stores height before width, each high byte first: 768 is 03 00 and 1024 is
    // 04 00. The 10 bytes added afterwards fill the declared length 0x11: 2 + 1 + 4 + 10 = 17.
    for (int v : {height, width}) {
        b += static_cast<char>(v >> 8);
        b += static_cast<char>(v & 255);
    }
    b += std::string(10, '\x01');
    return b;
}

// Overwrites the two sizes in the header of the small PNG, high byte first: 30000 is 00 00 75 30.
// The pixel data and checksum stay as they were, so the result suits tests that stop at the
// header.
std::string png_claiming(uint32_t width, uint32_t height) {
    std::string png(reinterpret_cast<const char*>(kPng2x2), sizeof kPng2x2);
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

// A size is given only when both sides are known, above zero and fit an int; 0x80000000 is one
// more than a 32-bit int can hold. The cut JPEG ends at byte 27, after 22 bytes of start, 1 of
// marker, 3 of length and precision, and only the first byte of the height.
TEST(DecodeImage, TheHeaderGivesTheSizeBeforeAnyDecoding) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::pair<int, int>> size;
    };
    const Case cases[] = {
        {"png", std::string(reinterpret_cast<const char*>(kPng2x2), sizeof kPng2x2), std::pair{2, 2}},
        {"png of 30000 by 20000", png_claiming(30000, 20000), std::pair{30000, 20000}},
        {"png of zero width", png_claiming(0, 5), std::nullopt},
        {"png wider than a number", png_claiming(0x80000000u, 5), std::nullopt},
        {"baseline jpeg", jpeg_header(1024, 768), std::pair{1024, 768}},
        {"progressive jpeg", jpeg_header(65535, 40000, 0xC2), std::pair{65535, 40000}},
        {"jpeg with its height in the scan", jpeg_header(640, 0), std::nullopt},
        {"jpeg cut in its frame header", jpeg_header(1024, 768).substr(0, 27), std::nullopt},
        {"jpeg segment longer than the file", std::string("\xff\xd8\xff\xe1\xff\xff", 6), std::nullopt},
        {"gif", std::string("GIF89a") + std::string(50, '\0'), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto size = image_size(c.bytes);
        // Stops on a mismatch, so c.size is known to hold a value when it is dereferenced below.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_EQ(std::pair(size->width, size->height), *c.size);
        }
    }
}

TEST(DecodeImage, APictureOverTheLimitIsRefusedFromItsHeader) {
    engine::testing::Sim sim;  // captures the log
    const std::string two(reinterpret_cast<const char*>(kPng2x2), sizeof kPng2x2);
    // The limit is inclusive: sides of 2 pass a limit of 2 and fail a limit of 1.
    EXPECT_TRUE(decode_image(two, 2));
    EXPECT_FALSE(decode_image(two, 1));
    // Decoding these would take gigabytes; their header says so in 24 bytes.
    EXPECT_FALSE(decode_image(png_claiming(30000, 30000), 2048));
    EXPECT_TRUE(sim.logged("image decode: 30000x30000 is larger than 2048 a side; not decoded"));
    // The limit applies to each side, not to the area: 3000 by 100 has far fewer pixels than 2048
    // by 2048 but is still refused.
    EXPECT_FALSE(decode_image(jpeg_header(3000, 100), 2048));
    EXPECT_TRUE(sim.logged("3000x100 is larger than 2048 a side"));

    // The future delivers the picture or the reason it was refused, so a caller can report the
    // problem itself. get() waits for the work to finish and may be called once per future.
    auto later = decode_image_async(two, 2048);
    DecodeResult result = later.get();
    ASSERT_TRUE(result.image);
    EXPECT_EQ(result.image->rgba.size(), 16u);
    result = decode_image_async(png_claiming(30000, 30000), 2048).get();
    EXPECT_FALSE(result.image);
    EXPECT_EQ(result.problem, "30000x30000 is larger than 2048 a side; not decoded");
}

}  // namespace
}  // namespace platform
